/*
 * For each sample, cuts the notches from the input, subtracts the scaled previous output and sends
 * the result through the active all-pass stages. setType() sets how many stages and ladders take
 * part. process() and processChannel() both refresh the coefficients from the public cutoff and
 * feedback before they start, and both keep their feedback in lastOutput, so it carries over from
 * one call to the next.
 */
#include "dsp/PhaserEngine.h"

#include "definitions/InletFLNGRDefinitions.h"

namespace Corvanta
{
namespace
{
struct PhaserVariant
{
    size_t stages, notches;
};

// Indexed by the type, so the rows must stay in the order of the type numbers.
constexpr std::array<PhaserVariant, InletFLNGRDefinitions::phaserCount> phaserVariants { {
    { 2, 0 },  // P2
    { 4, 0 },  // P4
    { 8, 0 },  // P8
    { 16, 0 }, // P16
    { 24, 0 }, // P24
    { 32, 0 }, // P32
    { 2, 1 },  // PN2
    { 4, 2 },  // PN4
    { 8, 4 },  // PN8
    { 16, 8 }, // PN16
} };
} // namespace

void PhaserEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = (float) spec.sampleRate;

    // Prepares all the stages, not just the active ones, since setType() can bring more into use
    // later without another prepare().
    for (auto& stage : allPassStages)
    {
        stage.prepare (spec);
        stage.setType (juce::dsp::FirstOrderTPTFilterType::allpass);
    }

    for (auto& ladder : ladders)
    {
        ladder.prepare (spec);
        ladder.setCutoffFrequencyHz (cutoff);
        ladder.setResonance (1.0f);
        ladder.setMode (juce::dsp::LadderFilterMode::BPF24);
    }
}

void PhaserEngine::setType (int type) noexcept
{
    // The index is not checked: type must lie from 0 to phaserCount - 1.
    const auto& variant = phaserVariants[(size_t) type];
    stageCount = variant.stages;
    notchCount = variant.notches;
}

void PhaserEngine::updateCoefficients() noexcept
{
    const auto amount = clampToUnit (feedback);
    feedbackGain = feedbackRange.convertFrom0to1 (amount);

    for (size_t i = 0; i < stageCount; ++i)
        allPassStages[i].setCutoffFrequency (limitToNyquist (cutoff, sampleRate));

    // On the odd harmonics of the cutoff. A ladder is stable at any frequency, so these are not limited.
    for (size_t i = 0; i < notchCount; ++i)
    {
        // With a cutoff of 250 Hz, the four ladders of PN8 sit at 250, 750, 1250 and 1750 Hz.
        ladders[i].setCutoffFrequencyHz ((float) (2 * i + 1) * cutoff);
        ladders[i].setResonance (0.5f * amount + 0.15f);
    }
}

float PhaserEngine::cutNotches (int channel, float input) noexcept
{
    auto output = input;

    // Each ladder hears the original input, not what the previous one left, so the bank works in
    // parallel. With no ladders the input passes unchanged.
    for (size_t i = 0; i < notchCount; ++i)
        output -= ladders[i].processSample (input, (size_t) channel);

    return output;
}

void PhaserEngine::process (const StereoBlock& block) noexcept
{
    updateCoefficients();
    const auto stages = std::span (allPassStages).first (stageCount);

    processFrames (block,
                   [&] (StereoFrame frame)
                   {
                       frame = { cutNotches (0, frame[0]) - feedbackGain * lastOutput[0],
                                 cutNotches (1, frame[1]) - feedbackGain * lastOutput[1] };

                       for (auto& stage : stages)
                           frame = processFrame (stage, frame);

                       return lastOutput = frame;
                   });

    // The stages ran by processSample(), which does not flush denormals itself, so this is done
    // once after the block.
    for (auto& stage : stages)
        stage.snapToZero();
}

void PhaserEngine::processChannel (int channel, std::span<float> samples) noexcept
{
    updateCoefficients();
    auto& last = lastOutput[(size_t) channel];

    for (auto& sample : samples)
    {
        sample = cutNotches (channel, sample) - feedbackGain * last;

        for (size_t i = 0; i < stageCount; ++i)
            sample = allPassStages[i].processSample (channel, sample);

        last = sample;
    }
}
} // namespace Corvanta
