/*
 * Groups the master volume and the macro rack for setup only: the processor calls the two public
 * members itself during a block, because they act at different points of it.
 */
#pragma once

#include "modulation/MacroRackProcessor.h"
#include "processor/MasterVolumeProcessor.h"

namespace Corvanta
{
/** The master volume and the macros. */
struct MacroContainerProcessor
{
    void addParameters (ParameterList& list) const
    {
        MasterVolumeProcessor::addParameters (list);
        macroRack.addParameters (list);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
    {
        masterVolume.prepare (tree, spec);
        macroRack.prepare (tree);
    }

    MasterVolumeProcessor masterVolume;
    MacroRackProcessor macroRack;
};
} // namespace Corvanta
