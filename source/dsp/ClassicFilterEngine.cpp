/*
 * Routes each filter type to one of three implementations: a cascade of sections, a state-variable
 * filter or a ladder. updateCoefficients() and process() make the same choice from the type, so
 * the settings must be updated after a type change and before the next block. Cutoff and resonance
 * are shared by all three, while the extra value is used only as the ladder's drive.
 */
#include "dsp/ClassicFilterEngine.h"

namespace Corvanta
{
namespace
{
using enum SectionDesign::Response;

struct CascadeVariant
{
    SectionDesign::Response response;
    int numStages;
};

// Indexed directly by the type, so the rows must keep the order of the type numbers.
constexpr CascadeVariant cascadeVariants[] {
    { firstOrderLowPass, 1 },  // LP 6
    { lowPass, 1 },            // LP 12
    { lowPass, 2 },            // LP 24
    { lowPass, 4 },            // LP 48
    { bandPass, 1 },           // BP 12
    { bandPass, 2 },           // BP 24
    { bandPass, 4 },           // BP 48
    { firstOrderHighPass, 1 }, // HP 6
    { highPass, 1 },           // HP 12
    { highPass, 2 },           // HP 24
    { highPass, 4 },           // HP 48
};

float stageQ (float q, int numStages, size_t stage)
{
    constexpr std::array quadFactors { 0.19634954631328583, 0.5890486240386963, 0.9817476868629456,
                                       1.3744467496871948 };

    // Each of four stages gets its own share: a q of 1 becomes about 0.15 in the first and 1.03 in
    // the last. A single stage takes q unchanged.
    if (numStages == 4)
        return (float) (0.75 * q * quadFactors[stage]);

    return numStages == 2 ? q * (stage == 0 ? firstPairFactor : secondPairFactor) : q;
}
} // namespace

void ClassicFilterEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    prepareSections (spec);
    stateVariable.prepare (spec);

    // A ladder type glides from these settings when it is first selected.
    ladder.prepare (spec);
    ladder.setCutoffFrequencyHz (limitToNyquist (clampFrequency (cutoff), sampleRate));
    ladder.setResonance (resonance);
    ladder.setMode (juce::dsp::LadderFilterMode::LPF12);

    // Comes last, so that the selected type's own settings replace the starting values given to
    // the ladder above.
    updateCoefficients();
}

int ClassicFilterEngine::getNumStages() const noexcept
{
    if (juce::isPositiveAndBelow (type, std::size (cascadeVariants)))
        return cascadeVariants[type].numStages;

    return isStateVariable (type) || isLadder (type) ? -1 : 0;
}

// A type outside the family has 0 stages and matches no branch, so the earlier coefficients stay
// in place.
void ClassicFilterEngine::updateCoefficients() noexcept
{
    if (isStateVariable (type))
        updateStateVariable();
    else if (isLadder (type))
        updateLadder();
    else if (getNumStages() > 0)
        updateSections();
}

void ClassicFilterEngine::updateSections() noexcept
{
    // The type must be a row of the table, which the caller ensures by testing getNumStages()
    // first.
    const auto [response, numStages] = cascadeVariants[type];
    const auto q = qRange.convertFrom0to1 (resonance);
    std::array<SectionDesign, 4> designs {};

    for (size_t stage = 0; stage < (size_t) numStages; ++stage)
        designs[stage] = { response, cutoff, stageQ (q, numStages, stage) };

    setSections (std::span (designs).first ((size_t) numStages));
}

void ClassicFilterEngine::updateStateVariable() noexcept
{
    using Response = juce::dsp::StateVariableTPTFilterType;
    constexpr Response responses[] { Response::lowpass, Response::bandpass, Response::highpass };

    stateVariable.setCutoffFrequency (limitToNyquist (cutoff, sampleRate));
    stateVariable.setResonance (svfResonanceRange.convertFrom0to1 (resonance));
    // The three state-variable types must have consecutive numbers in the order low, band, high,
    // or this picks the wrong response. The ladder's modes depend on the same order.
    stateVariable.setType (responses[type - svfLp12]);
}

void ClassicFilterEngine::updateLadder() noexcept
{
    using Mode = juce::dsp::LadderFilterMode;
    constexpr Mode modes[] { Mode::LPF24, Mode::BPF24, Mode::HPF24 };
    const auto amount = ladderResonanceRange.convertFrom0to1 (resonance);

    ladder.setMode (modes[type - ladderLp24]);
    ladder.setCutoffFrequencyHz (limitToNyquist (cutoff, sampleRate));
    ladder.setDrive (ladderDriveRange.convertFrom0to1 (extra));

    // process() takes the band-pass back to the plain amount, which restarts its glide in every sub-block.
    ladder.setResonance (type == ladderBp24 ? 0.5f + 0.5f * amount : amount);
}

void ClassicFilterEngine::process (const StereoBlock& block) noexcept
{
    if (isStateVariable (type))
    {
        processStereo (stateVariable, block);
    }
    else if (isLadder (type))
    {
        // For the low-pass and high-pass this repeats the amount that updateLadder() set. For the
        // band-pass it differs: an amount of 0.4 was set there as 0.7.
        ladder.setResonance (ladderResonanceRange.convertFrom0to1 (resonance));
        processInPlace (ladder, block);
    }
    else
    {
        FilterEngine::process (block);
    }
}
} // namespace Corvanta
