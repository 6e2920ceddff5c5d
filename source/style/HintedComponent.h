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
} // namespace Corvanta
