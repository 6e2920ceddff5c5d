#pragma once

#include <juce_core/juce_core.h>

namespace Corvanta::Host
{
/** Runs quorl-host with these arguments, the program's name not among them, and returns its exit code.
    Call it on the message thread.
*/
int runCommand (const juce::StringArray& arguments, std::ostream& output, std::ostream& errors);
} // namespace Corvanta::Host
