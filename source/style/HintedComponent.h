#pragma once

#include "style/HelpMessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** A component that posts to the help bar, and empties it when the mouse leaves. */
class HintedComponent : public juce::Component, public HelpMessage
{
public:
    using HelpMessage::HelpMessage;

    // The framework's function of this name is for screen readers.
    using HelpMessage::setHelpText;

    void mouseExit (const juce::MouseEvent&) override { postHelpMessage (false); }
};

/** Calls back on a change of the slider's value while the mouse is over the slider or drags it, so that a value hint
    follows the user's hand, and a host's automation leaves the help bar alone.
*/
inline void whenTurnedByHand (juce::Slider& slider, std::function<void()> callback)
{
    slider.onValueChange = [&slider, callback = std::move (callback)]
    {
        if (slider.isMouseOverOrDragging (true))
            callback();
    };
}
} // namespace Corvanta
