/*
 * Flanges a block with a short feedback delay, held at a length set by the cutoff or swept by a
 * slow oscillator. process() looks up the variant of the current type, runs one of the two loops,
 * then applies the output filter and the level correction to the whole block. prepare() must come
 * first, as it gives the oscillator its sample rate, and so must setType(), as the initial type is
 * no index into the table.
 */
#include "dsp/FlangerEngine.h"

namespace Corvanta
{
namespace
{
using enum DelayEngine::Polarity;
using enum DelayEngine::OutputFilter;

// The order follows the flat indices from firstFlanger, with the fixed types in the first six rows
// and the modulated ones in the last six.
constexpr std::array<FlangerEngine::Variant, InletFLNGRDefinitions::flangerCount> flangerVariants { {
    // polarity, modulated, filter
    { positive, false, none },     // FP
    { negative, false, none },     // FN
    { positive, false, lowPass },  // FPLP
    { negative, false, lowPass },  // FNLP
    { positive, false, highPass }, // FPHP
    { negative, false, highPass }, // FNHP
    { positive, true, none },      // FMP
    { negative, true, none },      // FMN
    { positive, true, lowPass },   // FMPLP
    { negative, true, lowPass },   // FMNLP
    { positive, true, highPass },  // FMPHP
    { negative, true, highPass },  // FMNHP
} };
} // namespace

void FlangerEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    DelayEngine::prepare (spec);
    modulator.sampleRate = spec.sampleRate;
}

void FlangerEngine::setType (int newType) noexcept
{
    // The lookup uses the new index because the stored type is still the old one until adoptType()
    // has run.
    adoptType (newType, getVariant (newType).filter);
}

const FlangerEngine::Variant& FlangerEngine::getVariant (int flatIndex) noexcept
{
    return flangerVariants[(size_t) (flatIndex - firstFlanger)];
}

void FlangerEngine::updateModulatorRate() noexcept
{
    // Dividing hertz by the sample rate gives cycles per sample. An extra of 0.5 makes 0.055 Hz, a
    // sweep of about 18 seconds.
    modulator.increment = (double) (0.09f * extra + 0.01f) / modulator.sampleRate;
}

float FlangerEngine::getOutputGain() const noexcept
{
    // The feedback position is used directly as decibels of reduction: 0.5 gives -0.5 dB, a factor
    // of about 0.944.
    return getVariant().polarity == positive ? juce::Decibels::decibelsToGain (-clampToUnit (feedback)) : 1.0f;
}

void FlangerEngine::process (const StereoBlock& block) noexcept
{
    const auto& variant = getVariant();
    const Loop loop { getFeedbackGain(), variant.polarity };

    if (variant.modulated)
        processModulated (block, loop);
    else
        processFixed (block, loop);

    applyOutputFilter (block, variant.filter);
    block.multiplyBy (getOutputGain());
}

void FlangerEngine::processFixed (const StereoBlock& block, Loop loop) noexcept
{
    const auto isPositive = loop.polarity == positive;
    // A negative type subtracts the input from the delayed signal, and its delay is kept at one
    // sample or more.
    const auto leastDelay = isPositive ? 0.0f : 1.0f;

    // The offsets set how far the knob reaches. From 0 to 1 the positive factor goes from 5.1 to
    // 6.1, about a fifth longer, and the negative one from 0.51 to 1.51, almost three times as
    // long.
    delaySmoother.setTargetValue (isPositive ? positiveDelayMs / 1000.0f * sampleRate * (cutoff + 5.1f)
                                             : negativeDelayMs / 2000.0f * sampleRate * (cutoff + 0.51f));

    processFrames (block,
                   [&] (StereoFrame frame)
                   {
                       const auto delay = limitDelay (nextDelay(), leastDelay);
                       return stepDelay (frame, { delay, delay }, loop);
                   });
}

void FlangerEngine::processModulated (const StereoBlock& block, Loop loop) noexcept
{
    const auto isPositive = loop.polarity == positive;
    // The cutoff scales the centre and the sweep together. With a sine from -1 to 1 the positive
    // factor runs from 6.1 to 8.1 and the negative one from 0.05 to 1.05, so neither falls below
    // zero. A cutoff of 0 leaves the one-sample minimum.
    const auto scale = (isPositive ? positiveDelayMs / 1000.0f : negativeDelayMs / 2000.0f) * sampleRate * cutoff;
    const auto depth = isPositive ? 1.0f : 0.5f, centre = isPositive ? 7.1f : 0.55f;

    // A changed target restarts the smoother's quarter-second ramp, so the delay trails the sine
    // and stays fractional while it moves.
    const auto retarget = [&]
    { delaySmoother.setTargetValue (limitDelay (scale * (depth * (float) modulator.nextSample() + centre), 1.0f)); };

    // What the negative types write into the line is held between -2 and 2. The positive ones keep
    // the infinite default, which clamps nothing. The loop is a copy, so the caller's stays as it
    // was.
    if (! isPositive)
        loop.ceiling = 2.0f;

    // The rate is set before the first nextSample(), so a new extra value counts from this block
    // on.
    updateModulatorRate();

    processFrames (block,
                   [&] (StereoFrame frame)
                   {
                       // The negative types read the delay that the sample before aimed at.
                       if (isPositive)
                           retarget();

                       const auto delay = limitDelay (nextDelay(), 0.0f);

                       if (! isPositive)
                           retarget();

                       return stepDelay (frame, { delay, delay }, loop);
                   });
}
} // namespace Corvanta
