/*
 * Describes the filter inlet to its base class and joins the knobs, the filter engines and the
 * dry/wet mixer. For each block updateParameters() reads the knobs and redesigns the filter, then
 * process() works with the values from lastRead().
 */
#include "dsp/FilterProcessor.h"

namespace Corvanta
{
static constexpr InletProcessor::Description filterInlet {
    .ids = filterInletIds,
    .knobs = { { { "Filter Cutoff", 0.7f },
                 { "Filter Res.", 0.7f },
                 { "Filter Pan", 0.5f },
                 { "Filter Gain", 1.0f },
                 { "Filter Extra", 0.0f },
                 { "Filter Mix", 1.0f } } },
    .getTypeNames = InletFLTRDefinitions::getAllFilterNames,
    .typeParameterName = " filter selections",
    .defaultType = InletFLTRDefinitions::svfLp12,
    .compressorRatio = 2.0f,
};

FilterProcessor::FilterProcessor() : InletProcessor (filterInlet) {}

void FilterProcessor::prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
{
    // The parameter tree is handed over here, ahead of the first knobs.read(), whose values the
    // engines need for their first design.
    prepareInlet (tree, spec);
    dsp.prepare (spec, knobs.read(), selectedType);
    mixer.setWetMixProportion (knobs.lastRead()[mixKnob]);
}

void FilterProcessor::updateParameters (SharedProcessorState& state) noexcept
{
    updateControls (state);
    dsp.update (knobs.read(), selectedType);
}

void FilterProcessor::process (const StereoBlock& block) noexcept
{
    // The filter writes its result over the block, so the dry signal must be stored first, or the
    // mixer would have wet sound on both sides.
    mixer.pushDrySamples (block);
    dsp.process (block, knobs.lastRead(), selectedType);
    processOutput (block);
}
} // namespace Corvanta
