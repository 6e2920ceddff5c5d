#pragma once

#include "definitions/SharedProcessorState.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <optional>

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
        if (kind != warning && updateStandingWarning())
            return;

        sharedState.helpText = show ? helpText : juce::String();
        sharedState.helpType = kind;
    }

    void postWarning (const juce::String& text)
    {
        helpText = text;
        postHelpMessage (true, warning);

        if (auto* record = WarningRecord::of (sharedState))
        {
            const auto& mouse = juce::Desktop::getInstance().getMainMouseSource();
            record->standing = { mouse.getComponentUnderMouse(), mouse.getLastMouseDownTime() };
        }
    }

    /** The help bar of an editor keeps the record of the warning that stands in it, so that each editor starts with
        none. Where no editor is open, a warning stands only until the next post.
    */
    class WarningRecord
    {
    public:
        explicit WarningRecord (const SharedProcessorState& state) : key (&state) { all()[key] = this; }
        ~WarningRecord()
        {
            if (of (*key) == this)
                all().erase (key);
        }

        static WarningRecord* of (const SharedProcessorState& state)
        {
            const auto found = all().find (&state);
            return found != all().end() ? found->second : nullptr;
        }

        /** The component that the pointer was over when the warning came (null if none was), and the time of the
            last press then. */
        struct Standing
        {
            juce::Component::SafePointer<juce::Component> over;
            juce::Time lastPress;
        };

        std::optional<Standing> standing;

    private:
        static std::map<const SharedProcessorState*, WarningRecord*>& all()
        {
            static std::map<const SharedProcessorState*, WarningRecord*> records;
            return records;
        }

        const SharedProcessorState* key;

        JUCE_DECLARE_NON_COPYABLE (WarningRecord)
    };

protected:
    SharedProcessorState& sharedState;

private:
    /** A warning stands while the pointer stays on the control that it was over when it came, so that the hint which
        this control posts again, as a dialog or menu closes over it, does not hide the warning at once. The next hint
        of another control, or the next press, ends it. Where the warning came over a dialog that has gone, or over
        nothing of ours, the control that the pointer is back on becomes its own. Returns whether it still stands.
    */
    bool updateStandingWarning()
    {
        auto* record = WarningRecord::of (sharedState);

        if (record == nullptr || ! record->standing.has_value())
            return false;

        auto& standing = *record->standing;
        const auto& mouse = juce::Desktop::getInstance().getMainMouseSource();
        auto* under = mouse.getComponentUnderMouse();

        if (mouse.getLastMouseDownTime() == standing.lastPress)
        {
            if (standing.over == nullptr || ! standing.over->isShowing())
                standing.over = under;

            if (under == standing.over)
                return true;
        }

        record->standing.reset();
        return false;
    }

    juce::String helpText;
};
} // namespace Corvanta
