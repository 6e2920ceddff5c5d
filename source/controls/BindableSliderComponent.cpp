/*
 * Draws a rotary knob from a skin image, with an arc for each slot that shows how far modulation
 * can take the value. The knob's position is worked out in resized() and again in paintArc(), from
 * the same ratios, so the two must be changed together or the arcs leave the knob's centre.
 */
#include "controls/BindableSliderComponent.h"

#include "style/Proportions.h"
#include "style/SkinImageCache.h"

namespace Corvanta
{
BindableSliderComponent::BindableSliderComponent (const BindableIds& ids, ParameterTree& tree,
                                                  SharedProcessorState& state, const juce::String& imagePath)
    : BindableComponent (ids, BindingSlot::Amount::with, tree, state),
      valueAttachment (tree, ids.value(), knob),
      knobImagePath (imagePath)
{
    knob.setMouseDragSensitivity (1100);
    knob.setLookAndFeel (&knobLookAndFeel);
    // The knob then leaves wheel movements to its parents, so scrolling across it does not change
    // the value.
    knob.setScrollWheelEnabled (false);
    knob.addMouseListener (this, true);
    addAndMakeVisible (knob, 0);

    for (auto& slot : slots)
        slot.setScrollWheelEnabled (false);
}

void BindableSliderComponent::useWhiteKnobStyle()
{
    knob.setLookAndFeel (&whiteKnobLookAndFeel);
    // One radius per slot, as a share of the knob's height: 20 and 24 pixels for a knob of 40.
    arcRadius = { 0.5f, 0.6f };
}

void BindableSliderComponent::setSlotTextColour (juce::Colour colour)
{
    for (auto& slot : slots)
        slot.dropBox.textColour = colour;
}

void BindableSliderComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const juce::Rectangle slot (0, rounded (captionRatio + knobRatio, h), rounded (0.5f, w), rounded (slotRatio, h));

    knob.setBounds (rounded (0.125f, w), truncated (1.2f, rounded (captionRatio, h)), rounded (0.75f, w),
                    rounded (knobRatio, h));
    slots[leftSlot].setBounds (slot);
    // Starts at the rounded width of the left slot rather than at half the control, so rounding
    // leaves no gap between them.
    slots[rightSlot].setBounds (slot.withX (slot.getWidth()));
}

void BindableSliderComponent::paint (juce::Graphics& g)
{
    const auto captionHeight = captionRatio * (float) getHeight();
    paintCaption (g, captionColour, captionHeight, 0.7f * captionHeight);

    for (size_t slot = 0; slot < numSlots; ++slot)
    {
        const auto& binding = slots[slot].getBinding();
        // An unbound slot is drawn like a bipolar one. A depth of 0.4 then gives an arc of 0.2 to
        // each side, the lower one in the mirror colour.
        const auto twoSided = binding.bipolar || binding.sourceIndex == InletDefinitions::unboundSource;

        paintArc (g, slot, twoSided ? 0.5f * binding.depth : binding.depth, arcColour);

        if (twoSided)
            paintArc (g, slot, -0.5f * binding.depth, arcMirrorColour);
    }

    // Drawn last, so that the image covers any part of the arcs that reaches under it.
    drawSkinImage (g, knobImagePath, knob.getBounds());
}

void BindableSliderComponent::paintArc (juce::Graphics& g, size_t slot, float depth, juce::Colour colour) const
{
    const auto travel = knob.getRotaryParameters();
    const auto angleOf = [&travel] (float position)
    { return juce::jmap (clampToUnit (position), travel.startAngleRadians, travel.endAngleRadians); };

    // Both ends are clamped to the knob's travel: a value of 0.9 with a depth of 0.3 gives an arc
    // from 0.9 to 1.
    const auto from = angleOf (getValue()), to = angleOf (getValue() + depth);

    // Nothing to draw at zero depth, or when the value already sits at the end towards which the
    // depth points.
    if (juce::exactlyEqual (from, to))
        return;

    const auto knobHeight = (float) knob.getHeight();
    const auto radius = knobHeight * arcRadius[slot];
    // The same 1.2 caption heights at which resized() puts the knob's top, plus half the knob.
    const auto centreY = 1.2f * (float) rounded (captionRatio, getHeight()) + 0.5f * knobHeight;

    juce::Path arc;
    arc.addCentredArc (0.5f * (float) getWidth(), centreY, radius, radius, 0.0f, from, to, true);
    g.setColour (colour);
    g.strokePath (arc, juce::PathStrokeType (knobHeight * arcThickness));
}
} // namespace Corvanta
