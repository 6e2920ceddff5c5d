/*
 * Divides a block into equal parts and redesigns the selected filter before each, so that moving
 * knobs are heard as small steps. updateParameters() both sets the glide targets and takes one
 * step, then passes the results to the engines.
 */
#include "dsp/InletFLTRProcessor.h"

namespace Corvanta
{
void InletFLTRProcessor::prepare (const juce::dsp::ProcessSpec& spec, const KnobValues& values, int type)
{
    cutoffSmoother.reset ((int) numSubBlocks);
    resonanceSmoother.reset ((int) numSubBlocks);
    updateParameters (values);
    engines.updateSelectedEngine (type);
    engines.prepare (spec);
}

void InletFLTRProcessor::update (const KnobValues& values, int type) noexcept
{
    updateParameters (values);
    engines.setType (type);
    engines.updateSelectedEngine (type);
}

void InletFLTRProcessor::process (const StereoBlock& block, const KnobValues& values, int type) noexcept
{
    updateParameters (values);

    auto count = numSubBlocks;

    // The count drops until it divides the block: 512 samples give 8 parts of 64, and 100 give 5
    // of 20. It stops at 1 at the latest. An empty block keeps all eight rounds with a length of
    // 0, so the glides still advance.
    while (block.getNumSamples() % count != 0)
        --count;

    const auto length = block.getNumSamples() / count;

    for (size_t i = 0; i < count; ++i)
    {
        updateParameters (values);
        engines.updateSelectedEngine (type);
        engines.processSelectedType (length > 0 ? block.getSubBlock (i * length, length) : block, type);
    }
}

void InletFLTRProcessor::updateParameters (const KnobValues& values) noexcept
{
    cutoffSmoother.setTargetValue (values[cutoffKnob]);
    resonanceSmoother.setTargetValue (values[resonanceKnob] + 0.001f);

    const auto cutoffHertz = cutoffRange.convertFrom0to1 (clampToUnit (cutoffSmoother.getNextValue()));
    // The morph position is the plain knob value, because the formant engine smooths it by itself.
    engines.setControls (cutoffHertz, values[cutoffKnob], resonanceSmoother.getNextValue(), values[extraKnob]);
}
} // namespace Corvanta
