#pragma once

#include "definitions/SharedProcessorState.h"

#include <juce_gui_basics/juce_gui_basics.h>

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

    /** Shows the stored text, or empties the bar, unless a warning stands there. */
    void postHelpMessage (bool show, int kind = hint)
    {
        if (kind != warning && warningStands())
            return;

        sharedState.helpText = show ? helpText : juce::String();
        sharedState.helpType = kind;
    }

    void postWarning (const juce::String& text)
    {
        helpText = text;
        postHelpMessage (true, warning);

        const auto& mouse = juce::Desktop::getInstance().getMainMouseSource();
        sharedState.standingWarning = { mouse.getComponentUnderMouse(), mouse.getLastMouseDownTime() };
    }

protected:
    SharedProcessorState& sharedState;

private:
    /** A warning stands while the pointer stays on the control that it was over when it came, so that the hint which
        this control posts again, as a dialog or menu closes over it, does not hide the warning at once. The next hint
        of another control, or the next press, ends it.
    */
    bool warningStands()
    {
        auto& standing = sharedState.standingWarning;

        if (! standing.has_value())
            return false;

        const auto& mouse = juce::Desktop::getInstance().getMainMouseSource();
        auto* under = mouse.getComponentUnderMouse();

        if (mouse.getLastMouseDownTime() == standing->lastPress)
        {
            // Over a dialog that has gone, or over nothing of ours: the control that the pointer is back on is its own.
            if (standing->over == nullptr || ! standing->over->isShowing())
                standing->over = under;

            if (under == standing->over)
                return true;
        }

        standing.reset();
        return false;
    }

    juce::String helpText;
};
} // namespace Corvanta
