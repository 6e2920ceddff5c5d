/*
 * Shows the hint held in the shared state: about 15 times a second a timer copies its text and the
 * colour for its kind into a label. The bar itself only reads that state, so a new hint appears at
 * the next tick.
 */
#pragma once

#include "style/Fonts.h"
#include "style/HelpMessage.h"
#include "style/Proportions.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** The help bar. It polls the shared state, so no control needs to know where it is. */
class HelpComponent : public juce::Component, private juce::Timer
{
public:
    explicit HelpComponent (const SharedProcessorState& state) : sharedState (state), warningRecord (state)
    {
        addAndMakeVisible (hintLabel);
        startTimer (66);
    }

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colours::black);
        g.drawRect (getLocalBounds());
    }

    void resized() override
    {
        // The font depends on the height, so it has to be set again at each resize.
        hintLabel.setFont (Fonts::standard ((float) truncated (0.5f, getHeight())));
        // This moves the label without narrowing it, so its last 10 pixels lie beyond the bar and
        // are clipped.
        hintLabel.setBounds (getLocalBounds().withX (10));
    }

private:
    // Any kind other than a notice or a warning gets the default black.
    static juce::Colour colourOf (int kind)
    {
        switch (kind)
        {
            case HelpMessage::notice: return juce::Colours::yellow;
            case HelpMessage::warning: return juce::Colours::red;
            default: return juce::Colours::black;
        }
    }

    void timerCallback() override
    {
        hintLabel.setColour (juce::Label::textColourId, colourOf (sharedState.helpType));
        // The label repaints only when the text differs, so idle ticks cost little.
        hintLabel.setText (sharedState.helpText, juce::dontSendNotification);
    }

    const SharedProcessorState& sharedState;
    HelpMessage::WarningRecord warningRecord;
    juce::Label hintLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpComponent)
};
} // namespace Corvanta
