/*
 * Keeps a control's picture in step with its parameters by polling them. Each tick compares the
 * value and both slots with what was last shown and repaints if something differs. Callouts that
 * the slots ask for are also opened from here.
 */
#include "controls/BindableComponent.h"

#include "graph/BezierCalloutGraphComponent.h"
#include "style/Fonts.h"

namespace Corvanta
{
BindableComponent::BindableComponent (const BindableIds& ids, BindingSlot::Amount amount, ParameterTree& tree,
                                      SharedProcessorState& state)
    : HintedComponent (state),
      slots (makeArray<numSlots> ([&] (size_t slot) { return BindingSlot (ids, slot, amount, *this, tree, state); })),
      value (tree, ids.value()),
      shownValue (value.get())
{
    setComponentID (ids.value());
    // In milliseconds, so about 30 ticks a second.
    startTimer (33);
}

BindableComponent::~BindableComponent()
{
    // The framework owns a callout and would keep it open after this control, so it closes here; no other does.
    for (auto& slot : slots)
        if (auto* callout = slot.minimap.findParentComponentOfClass<juce::CallOutBox>())
            callout->exitModalState (0);
}

void BindableComponent::timerCallback()
{
    // Subclasses paint from this stored value through getValue(), so the picture shows the state
    // of the last tick.
    const auto valueBefore = std::exchange (shownValue, value.get());
    auto needsRepaint = ! juce::exactlyEqual (valueBefore, shownValue);

    for (auto& slot : slots)
    {
        // Unlike a short-circuiting "or", this refreshes the second slot even when a repaint is
        // already due.
        needsRepaint |= slot.refresh();

        if (slot.takeCalloutRequest())
        {
            // The callout takes the slot's own minimap, which is why the destructor can find an
            // open callout among the minimap's parents.
            openCalloutGraph (caption, slot.minimap, getCalloutParent());
            needsRepaint = true;
        }
    }

    if (needsRepaint)
        repaint();
}

void BindableComponent::setCaption (const juce::String& text, bool shown)
{
    caption = text;
    captionShown = shown;
    repaint();
}

void BindableComponent::paintCaption (juce::Graphics& g, juce::Colour colour, float bandHeight, float fontHeight) const
{
    if (! captionShown)
        return;

    g.setColour (colour);
    g.setFont (Fonts::arial (fontHeight));
    g.drawText (caption.toUpperCase(), getLocalBounds().toFloat().withHeight (bandHeight),
                juce::Justification::centred);
}
} // namespace Corvanta
