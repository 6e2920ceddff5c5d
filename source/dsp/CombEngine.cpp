/*
 * Runs a block through a feedback delay whose length follows the cutoff, then filters the finished
 * block. The type picks one row of a table, and that row settles the polarity, the tenfold
 * stretch, the offset of the right channel and the output filter. The loop itself is the inherited
 * stepDelay(), called once a frame. A type has to be set first, because the initial -1 is no index
 * into the table.
 */
#include "dsp/CombEngine.h"

namespace Corvanta
{
namespace
{
using enum DelayEngine::Polarity;
using enum DelayEngine::OutputFilter;

// The rows stand in the order of the flat type indices, since a lookup subtracts firstComb and
// checks no range.
constexpr std::array<CombEngine::Variant, InletFLNGRDefinitions::combCount> combVariants { {
    // polarity, elongated, wide, filter
    { positive, false, false, none },     // CP
    { positive, true, false, none },      // CPE
    { negative, false, false, none },     // CN
    { negative, true, false, none },      // CNE
    { positive, false, false, lowPass },  // CPLP
    { negative, false, false, lowPass },  // CNLP
    { positive, false, false, highPass }, // CPHP
    { negative, false, false, highPass }, // CNHP
    { positive, false, true, none },      // CPW
    { positive, true, true, none },       // CPEW
    { negative, false, true, none },      // CNW
    { negative, true, true, none },       // CNEW
} };
} // namespace

void CombEngine::setType (int newType) noexcept
{
    adoptType (newType, combVariants[(size_t) (newType - firstComb)].filter);
}

const CombEngine::Variant& CombEngine::getVariant() const noexcept
{
    return combVariants[(size_t) (type - firstComb)];
}

// The result is truncated to whole samples, so rearranging these sums can move an echo.
float CombEngine::getTargetDelay() const noexcept
{
    const auto stretch = getVariant().elongated ? 10.0f : 1.0f;

    // With the cutoff at 0 and 48000 Hz, a plain type gives 120 + 120 = 240 samples and an
    // elongated one 10 * 120 + 120 = 1320, as the last term is not stretched.
    if (getVariant().polarity == positive)
        return stretch * (cutoff * positiveDelayMs / 1000.0f * sampleRate + 0.0025f * sampleRate)
               + 0.0025f * sampleRate;

    return stretch * (cutoff * negativeDelayMs / 1000.0f * sampleRate) + 0.0001f * sampleRate;
}

void CombEngine::process (const StereoBlock& block) noexcept
{
    const auto& variant = getVariant();
    const Loop loop { getFeedbackGain(), variant.polarity };
    // The right channel of a wide type lags by 15 ms, which is 720 samples at 48000 Hz.
    const auto rightOffset = variant.wide ? 15.0f * sampleRate / 1000.0f : 0.0f;

    delaySmoother.setTargetValue (getTargetDelay());

    processFrames (block,
                   [&] (StereoFrame frame)
                   {
                       // The glide advances once a frame, so both channels work from the same
                       // length. The sum is limited again because the offset could take it past
                       // the end of the line.
                       const auto delay = limitDelay (nextDelay(), 1.0f);
                       return stepDelay (frame, { delay, limitDelay (delay + rightOffset, 1.0f) }, loop);
                   });

    applyOutputFilter (block, variant.filter);
}
} // namespace Corvanta
