#pragma once

#include "definitions/SharedProcessorState.h"

namespace Corvanta
{
/** The mix-in through which a control puts a line into the help bar. Message thread only. */
class HelpMessage
{
public:
    enum Kind
    {
        hint = 0,
        notice = 1,
        warning = 2
    };

    explicit HelpMessage (SharedProcessorState& state) : sharedState (state) {}

    /** Stores the text as this control's hint and shows it. */
    void setHelpText (const juce::String& text)
    {
        helpText = text;
        postHelpMessage (true, hint);
    }

    /** Shows the stored text, or empties the bar. */
    void postHelpMessage (bool show, int kind = hint)
    {
        sharedState.helpText = show ? helpText : juce::String();
        sharedState.helpType = kind;
    }

    void postWarning (const juce::String& text)
    {
        helpText = text;
        postHelpMessage (true, warning);
    }

protected:
    SharedProcessorState& sharedState;

private:
    juce::String helpText;
};
} // namespace Corvanta
