/*
 * Adds to the toggle a light that follows its bound sources. Each timer tick first lets the base
 * class refresh the slots, then compares bindings and shaped values with those remembered in the
 * followers. The light is kept between ticks and changes when a source moves or a slot loses its
 * binding.
 */
#include "controls/BindableButtonComponent.h"

#include "style/Proportions.h"

namespace Corvanta
{
BindableButtonComponent::BindableButtonComponent (const BindableIds& ids, ParameterTree& tree,
                                                  SharedProcessorState& state)
    : BindableComponent (ids, BindingSlot::Amount::without, tree, state),
      valueAttachment (tree, ids.value(), button)
{
    setCaption (button.getButtonText(), false);
    button.setClickingTogglesState (true);
    button.setLookAndFeel (&toggleLookAndFeel);
    // The button covers the upper part of the control, so its mouse events are passed on to reach
    // the hint.
    button.addMouseListener (this, true);
    addAndMakeVisible (button, 0);
}

void BindableButtonComponent::resized()
{
    const auto w = getWidth(), h = getHeight();
    const juce::Rectangle slot (0, truncated (0.8f, h), truncated (0.325f, w), truncated (0.55f, h));

    button.setBounds (0, 0, w, truncated (0.45f, h));
    slots[leftSlot].setBounds (slot.withX (truncated (0.15f, w)));
    slots[rightSlot].setBounds (slot.withX (truncated (0.5f, w)));
}

float BindableButtonComponent::shapedSource (size_t slot)
{
    const auto source = sharedState.sourceValue (slots[slot].getBinding().sourceIndex);
    const auto& points = slots[slot].minimap.getPoints();

    // The curve's height is measured from the top, so it is turned over: 0.3 becomes 0.7. With two
    // active points or fewer the source is used as it is.
    return points.countActivePoints() > 2 ? 1.0f - followers[slot].finder.heightAt (points.getNodes(), source) : source;
}

void BindableButtonComponent::timerCallback()
{
    BindableComponent::timerCallback();
    auto isLit = toggleLookAndFeel.modulationOn;

    // Done for both slots before any light is set, so that unbinding one slot cannot put out what
    // the other lights in the same tick.
    for (size_t slot = 0; slot < numSlots; ++slot)
    {
        const auto isBound = slots[slot].getBinding().sourceIndex != InletDefinitions::unboundSource;

        if (std::exchange (followers[slot].wasBound, isBound) && ! isBound)
            isLit = false;
    }

    // Whichever source moved last decides; if both did, the right one.
    for (size_t slot = 0; slot < numSlots; ++slot)
    {
        auto& follower = followers[slot];
        const auto shaped = follower.wasBound ? shapedSource (slot) : 0.0f;

        // The remembered value is updated for unbound slots too, at 0, so a newly bound source
        // with any other value counts as moved.
        if (! juce::exactlyEqual (std::exchange (follower.lastShaped, shaped), shaped) && follower.wasBound)
            isLit = shaped > 0.5f;
    }

    if (std::exchange (toggleLookAndFeel.modulationOn, isLit) != isLit)
        repaint();
}
} // namespace Corvanta
