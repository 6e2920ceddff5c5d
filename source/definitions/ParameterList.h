/*
 * Wraps each described parameter in the matching JUCE object and appends it to a layout, which the
 * caller takes out once at the end. The order of the add calls is the order of the parameters, so
 * a call placed between others renumbers those after it.
 */
#pragma once

#include "definitions/InletDefinitions.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Corvanta
{
// A scoped enum, so that no int or bool converts to it and slips into its place among the
// arguments.
enum class Automatable
{
    no,
    yes
};

/** Collects the parameters in the order in which the host will number them. */
class ParameterList
{
public:
    // The default value is in the range's own units, not normalised to 0 to 1. A caller can pass
    // another version hint here; the other add functions use the shared one.
    void addFloat (const juce::String& id, const juce::String& name, const juce::NormalisableRange<float>& range,
                   float defaultValue, Automatable automatable, int versionHint = InletDefinitions::versionHint)
    {
        layout.add (std::make_unique<juce::AudioParameterFloat> (
            juce::ParameterID { id, versionHint }, name, range, defaultValue,
            juce::AudioParameterFloatAttributes().withAutomatable (automatable == Automatable::yes)));
    }

    /** An integer from 0 to the maximum. */
    void addInt (const juce::String& id, const juce::String& name, int maximum, int defaultValue,
                 Automatable automatable)
    {
        // Both ends count, so a maximum of 17 allows 18 values.
        layout.add (std::make_unique<juce::AudioParameterInt> (
            juce::ParameterID { id, InletDefinitions::versionHint }, name, 0, maximum, defaultValue,
            juce::AudioParameterIntAttributes().withAutomatable (automatable == Automatable::yes)));
    }

    void addChoice (const juce::String& id, const juce::String& name, const juce::StringArray& choices,
                    int defaultIndex)
    {
        // Choices are fixed as not automatable, hence no argument for it.
        layout.add (std::make_unique<juce::AudioParameterChoice> (
            juce::ParameterID { id, InletDefinitions::versionHint }, name, choices, defaultIndex,
            juce::AudioParameterChoiceAttributes().withAutomatable (false)));
    }

    // The layout owns its parameters and can only be moved, and a member is not moved on return
    // without std::move. Call this last, as it leaves the list without its contents.
    juce::AudioProcessorValueTreeState::ParameterLayout release() { return std::move (layout); }

private:
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
};
} // namespace Corvanta
