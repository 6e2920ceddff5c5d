#pragma once

#include "definitions/InletDefinitions.h"
#include "definitions/InletMETADefinitions.h"

namespace Corvanta
{
/** Turns identifier pieces into pieces of the names that a host displays. The names may repeat. */
struct ParameterNames : private InletDefinitions, private InletMETADefinitions
{
    static juce::String channelName (const juce::String& idMiddle);
    static juce::String inletName (const juce::String& idPrefix);
    static juce::String pointName (const juce::String& piece);
    static juce::String graphName (const juce::String& graphId);
    static juce::String controlName (const juce::String& suffix);

    static juce::String leftSourceName (const juce::String& suffix);
    static juce::String rightSourceName (const juce::String& suffix);
    static juce::String leftAmountName (const juce::String& suffix);
    static juce::String rightAmountName (const juce::String& suffix);
};
} // namespace Corvanta
