/*
 * Joins a drop box, a curve and an optional amount slider into one slot, which catches up with the
 * parameters when refresh() is called. Each refresh takes a new snapshot, compares it with the
 * last, and resets the curve and the amount when a bound slot has become unbound. getBinding()
 * hands out that snapshot, so a parameter change stays unseen there until the next refresh.
 */
#include "controls/BindingSlot.h"

#include "definitions/BezierGraphControlsDefinitions.h"

namespace Corvanta
{
BindingSlot::BindingSlot (const BindableIds& ids, size_t slot, Amount kind, juce::Component& owner,
                          ParameterTree& parameters, SharedProcessorState& state)
    : dropBox (ids, slot, parameters, state),
      minimap (ids.curve (slot), parameters),
      tree (parameters)
{
    if (kind == Amount::with)
    {
        auto& slider = amount.emplace (tree, ids.amount (slot)).slider;
        slider.setLookAndFeel (&amount->lookAndFeel);
        slider.setMouseDragSensitivity (1000);
        // The slider goes in first so that the box, which is given the same bounds, lies on top
        // and passes its mouse events on to it.
        owner.addAndMakeVisible (slider);
        dropBox.addMouseListener (&slider, true);
    }

    owner.addAndMakeVisible (dropBox);
    dropBox.onMinimapToggled = [this] { openCallout = dropBox.isBound(); };
    refresh();
}

BindingSlot::Binding BindingSlot::readBinding() const
{
    Binding current { dropBox.getSourceIndex() };

    // A stored 0.5 becomes a depth of 0, while 0 and 1 become -1 and 1.
    if (amount.has_value())
        current.depth = InletDefinitions::amountRange.convertFrom0to1 (amount->value.get());

    if (InletMETADefinitions::isGraphSource (current.sourceIndex))
    {
        const juce::String graphId = InletMETADefinitions::graphIds[(size_t) current.sourceIndex];
        current.bipolar = ParameterValue (tree, graphId + BezierGraphControls::Definitions::directionId).isOn();
    }

    return current;
}

bool BindingSlot::refresh()
{
    const auto before = std::exchange (binding, readBinding());
    const auto isBound = binding.sourceIndex != InletDefinitions::unboundSource;

    // Only the step from bound to unbound resets. A slot that starts out unbound matches the
    // default snapshot and keeps its values.
    if (! isBound && before.sourceIndex != binding.sourceIndex)
        resetIfStillUnbound();

    if (amount.has_value())
        amount->slider.setEnabled (isBound);

    return binding != before;
}

void BindingSlot::resetIfStillUnbound()
{
    // Under the lock, since a state that is being restored may be about to bind the slot again.
    tree.withState (
        [this] (auto&)
        {
            // Asks the parameter itself, as the snapshot may be out of date by now.
            if (dropBox.isBound())
                return;

            minimap.resetGraph();

            if (amount.has_value())
                amount->value.set ((float) amount->slider.getDoubleClickReturnValue());
        });
}

void BindingSlot::setBounds (juce::Rectangle<int> bounds)
{
    dropBox.setBounds (bounds);

    if (amount.has_value())
        amount->slider.setBounds (bounds);
}

void BindingSlot::setScrollWheelEnabled (bool isEnabled)
{
    if (amount.has_value())
        amount->slider.setScrollWheelEnabled (isEnabled);
}
} // namespace Corvanta
