#pragma once

#include <juce_events/juce_events.h>

namespace Corvanta::Host
{
/** Starts JUCE for a program with a main() of its own, and makes this thread the message thread. */
class ScopedFramework
{
public:
    ScopedFramework()
    {
        // Only in what it takes for an application does JUCE handle X errors, and on a display
        // without a window manager the first window raises one that would end the process.
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
        initialiser.emplace();
    }

private:
    std::optional<juce::ScopedJuceInitialiser_GUI> initialiser;
};
} // namespace Corvanta::Host
