#pragma once

#include "controls/DropBox.h"
#include "graph/MiniBezierGraphComponent.h"
#include "style/SliderLookAndFeels.h"

namespace Corvanta
{
/** One of the two modulation inputs of a control: a drop box, a response curve and, except on a toggle, an amount
    that is set by dragging on the drop box.

    It listens to no parameter, so nothing of it runs on the audio thread. Its control polls it from a timer.
*/
class BindingSlot
{
public:
    enum class Amount
    {
        without,
        with
    };

    /** What the control draws for the slot. */
    struct Binding
    {
        bool operator== (const Binding& other) const noexcept
        {
            return sourceIndex == other.sourceIndex && bipolar == other.bipolar
                   && juce::exactlyEqual (depth, other.depth);
        }

        int sourceIndex = InletDefinitions::unboundSource;
        float depth = 0.0f; // the amount, from -1 to 1
        bool bipolar = false;
    };

    BindingSlot (const BindableIds&, size_t slot, Amount, juce::Component& owner, ParameterTree&,
                 SharedProcessorState&);

    /** Catches up with the parameters, and resets the slot if it has been unbound. Returns true if it looks different. */
    bool refresh();

    /** Returns true once for each time that the user has asked to edit the curve of the bound slot. */
    bool takeCalloutRequest() noexcept { return std::exchange (openCallout, false); }

    const Binding& getBinding() const noexcept { return binding; }
    void setBounds (juce::Rectangle<int>);
    void setScrollWheelEnabled (bool);

    DropBox dropBox;
    MiniBezierGraphComponent minimap;

private:
    struct AmountControl
    {
        AmountControl (ParameterTree& tree, const juce::String& id) : value (tree, id), attachment (tree, id, slider) {}

        ParameterHandle value;
        LNF_BoundAmountSlider lookAndFeel;
        juce::Slider slider { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
        SliderAttachment attachment;
    };

    Binding readBinding() const;
    void resetIfStillUnbound();

    ParameterTree& tree;
    std::optional<AmountControl> amount;
    Binding binding;
    bool openCallout = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BindingSlot)
};
} // namespace Corvanta
