/*
 * Starts JUCE, gathers the command line without the program's name and returns the result of
 * runCommand() as the exit code.
 */
#include "host/Commands.h"
#include "host/ScopedFramework.h"

#include <iostream>

int main (int argc, char* argv[])
{
    const Corvanta::Host::ScopedFramework framework;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::createStringFromData (argv[i], (int) std::strlen (argv[i])));

    return Corvanta::Host::runCommand (arguments, std::cout, std::cerr);
}
