#pragma once

#include "controls/BindingSlot.h"

namespace Corvanta
{
/** What the knob, the rate slider and the toggle have in common: two binding slots, a hint,
    and a timer that keeps the picture up with the parameters.
*/
class BindableComponent : public HintedComponent, public juce::Timer
{
public:
    ~BindableComponent() override;

    void mouseEnter (const juce::MouseEvent&) override { postHelpMessage (true); }
    void timerCallback() override;

    /** The caption is also the title of the slots' callouts. */
    void setCaption (const juce::String& text, bool shown);
    const juce::String& getCaption() const noexcept { return caption; }

    std::array<BindingSlot, numSlots> slots;

protected:
    BindableComponent (const BindableIds&, BindingSlot::Amount, ParameterTree&, SharedProcessorState&);

    /** The component that callouts open in; null for the desktop. */
    virtual juce::Component* getCalloutParent() { return nullptr; }

    /** The control's own value, without modulation. */
    float getValue() const noexcept { return shownValue; }

    void paintCaption (juce::Graphics&, juce::Colour, float bandHeight, float fontHeight) const;

private:
    const ParameterValue value;
    float shownValue;
    juce::String caption;
    bool captionShown = true;
};
} // namespace Corvanta
