#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** Keeps the hover in the window that has the pointer, where a host embeds several editors of this plug-in.

    On Linux, the framework takes all the embedded windows of a process to stand where the last one that it measured
    stands, and so hit-tests them at one place of the screen: the one that it lists first takes the pointer's events
    from the others, or keeps them from everyone. A click lists its window first; this does the same for the pointer.
*/
class EmbeddedHover : private juce::Timer
{
public:
    explicit EmbeddedHover (juce::Component& editor);

    /** Call as the pointer enters the editor or any of its components: it may be in another window. */
    void pointerEntered();

private:
    void timerCallback() override;

    juce::Component& editor;

    JUCE_DECLARE_NON_COPYABLE (EmbeddedHover)
};
} // namespace Corvanta
