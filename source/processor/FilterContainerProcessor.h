/*
 * Runs two inlets in series and passes each call on to both, the phaser first. They share one
 * block, so the filter works on what the phaser has left in it.
 */
#pragma once

#include "dsp/FilterProcessor.h"
#include "dsp/PhaserProcessor.h"

namespace Corvanta
{
/** The inlet rack: the comb/flanger/phaser, and after it the filter. */
class FilterContainerProcessor
{
public:
    void addParameters (ParameterList& list) const
    {
        // This order becomes part of the host's parameter numbering, so swapping the two lines
        // would renumber the parameters.
        phaserInlet.addParameters (list);
        filterInlet.addParameters (list);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
    {
        phaserInlet.prepare (tree, spec);
        filterInlet.prepare (tree, spec);
    }

    void updateParameters (SharedProcessorState& state) noexcept
    {
        phaserInlet.updateParameters (state);
        filterInlet.updateParameters (state);
    }

    void process (const StereoBlock& block) noexcept
    {
        phaserInlet.process (block);
        filterInlet.process (block);
    }

private:
    PhaserProcessor phaserInlet;
    FilterProcessor filterInlet;
};
} // namespace Corvanta
