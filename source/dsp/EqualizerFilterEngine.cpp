/*
 * Designs and runs one section for the shelves, the peak and the notch, and hands the Butterworth
 * types to a cascade. The type is tested anew in each call, so updateCoefficients() must follow a
 * change of type before process() or getMagnitudeDb() can match it.
 */
#include "dsp/EqualizerFilterEngine.h"

namespace Corvanta
{
void EqualizerFilterEngine::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    prepareSections (spec);
    cascade.prepare (spec);
    updateCoefficients();
}

void EqualizerFilterEngine::updateCoefficients() noexcept
{
    if (usesCascade())
    {
        // The cascade has controls of its own, so they are copied across before it is redesigned.
        cascade.cutoff = cutoff;
        cascade.resonance = resonance;
        cascade.type = type;
        cascade.updateCoefficients();
        return;
    }

    using Response = SectionDesign::Response;
    const auto q = qRange.convertFrom0to1 (resonance);
    // The shelves read the extra control backwards: 0 gives the top of the gain range and 0.25 the
    // point at 0.75. The peak below reads it forwards.
    const auto shelfGain = shelfGainRange.convertFrom0to1 (1.0f - extra);

    switch (type)
    {
        case lowShelf: return setSections ({ { Response::lowShelf, cutoff, q, shelfGain } });
        case highShelf: return setSections ({ { Response::highShelf, cutoff, q, shelfGain } });
        case peak: return setSections ({ { Response::peak, cutoff, q, peakGainRange.convertFrom0to1 (extra) } });
        case notch: return setSections ({ { Response::notch, cutoff, q } });
        // Any other type leaves the chain as it was. Before the first design the chain is empty
        // and passes sound unchanged.
        default: return;
    }
}

void EqualizerFilterEngine::process (const StereoBlock& block) noexcept
{
    if (usesCascade())
        cascade.process (block);
    else
        FilterEngine::process (block);
}

float EqualizerFilterEngine::getMagnitudeDb (double hertz) const noexcept
{
    return usesCascade() ? cascade.getMagnitudeDb (hertz) : FilterEngine::getMagnitudeDb (hertz);
}
} // namespace Corvanta
