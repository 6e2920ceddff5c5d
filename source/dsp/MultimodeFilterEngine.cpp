/*
 * Turns the type, cutoff, resonance and extra controls into a list of section designs for the
 * filter chain. updateCoefficients() picks the list by type: the pairs and the band-peak-notch
 * types go straight to setSections(), while the low-middle-high types go through setTriples(),
 * which works out their frequencies first. Nothing here touches audio, so a changed control takes
 * effect only once updateCoefficients() has run again.
 */
#include "dsp/MultimodeFilterEngine.h"

namespace Corvanta
{
void MultimodeFilterEngine::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    prepareSections (spec);
    updateCoefficients();
}

void MultimodeFilterEngine::updateCoefficients() noexcept
{
    using Response = SectionDesign::Response;
    constexpr auto lp1 = Response::firstOrderLowPass, hp1 = Response::firstOrderHighPass;
    constexpr auto lp = Response::lowPass, bp = Response::bandPass, hp = Response::highPass;
    constexpr auto pk = Response::peak, nt = Response::notch;
    constexpr auto k1 = firstPairFactor, k2 = secondPairFactor;

    const auto r = resonance, e = extra, h = cutoff;
    const auto q = 0.75f * qRange.convertFrom0to1 (r);
    const auto g = peakGainRange.convertFrom0to1 (e);

    const auto at = [h] (float ratio) { return clampFrequency (h * ratio); };
    // As extra goes from 0 to 1, the lower section slides from 0.95 to 0.45 of the cutoff. With a
    // cutoff of 1000 and an extra of 0.5 it sits at 700.
    const auto f = at (1.0f), below = at (0.95f - 0.5f * e);

    // clang-format off
    switch (type)
    {
        // The first-order sections are given no Q, so here the resonance sets the distance between
        // them: the corners go from 1.35 and 0.65 times the cutoff at 0 to 1.9 and 0.05 times at
        // 1. In the 12 type below, extra does this and the resonance sets the Q.
        case lowHigh6:     return setSections ({ { lp1, at (1.35f + 0.55f * r) },   { hp1, at (0.65f - 0.6f * r) } });
        case lowHigh12:    return setSections ({ { lp, at (1.35f + 0.55f * e), q }, { hp, at (0.65f - 0.55f * e), q } });
        case lowBand12:    return setSections ({ { lp, f, q },                { bp, f, q } });
        case lowPeak12:    return setSections ({ { lp, f, q },                { pk, f, 0.75f * q, g } });
        case lowNotch12:   return setSections ({ { lp, f, q },                { nt, f, q } });
        case highBand12:   return setSections ({ { hp, f, q },                { bp, f, q } });
        case highPeak12:   return setSections ({ { pk, f, q, g },             { hp, f, 0.75f * q } });
        case highNotch12:  return setSections ({ { hp, f, q },                { nt, f, q } });
        case bandPeak12:   return setSections ({ { bp, f, q },                { pk, f, q, 0.5f * g + 0.25f } });
        case bandNotch12:  return setSections ({ { bp, f, q },                { nt, below, q } });
        case peakPeak12:   return setSections ({ { pk, h, k1 * q + 2.0f, g }, { pk, below, k2 * q + 2.0f, g } });
        case peakNotch12:  return setSections ({ { pk, h, q, g },             { nt, below, q } });
        case notchNotch12: return setSections ({ { nt, h, k1 * q },           { nt, at (0.45f - 0.5f * e), k2 * q } });

        case lowBandHigh12:  return setTriples (bp, 1.0f,             0.5f,  { 0.25f * q + 0.65f });
        case lowBandHigh24:  return setTriples (bp, 1.0f,             0.5f,  { 0.25f * q * k1 + 0.65f, 0.25f * q * k2 + 0.65f });
        case lowPeakHigh12:  return setTriples (pk, 0.5f * g + 0.25f, 0.25f, { 0.25f * q + 0.65f });
        case lowPeakHigh24:  return setTriples (pk, 0.2f * g + 0.5f,  0.25f, { 0.1f * q * k1 + 0.85f, 0.1f * q * k2 + 0.85f });
        case lowNotchHigh12: return setTriples (nt, 1.0f,             0.25f, { 0.35f * q + 0.8f });
        case lowNotchHigh24: return setTriples (nt, 1.0f,             0.25f, { 0.35f * q * k1 + 0.8f, 0.35f * q * k2 + 0.8f });

        // In these two the knobs change places: the extra knob sets the width, and the resonance the peak's gain.
        case bandPeakNotch12:
        {
            // The addend keeps the Q above zero even where g is zero.
            const auto width = g + 0.001f;
            return setSections ({ { bp, f, width }, { pk, f, width, 0.75f * q + 0.75f }, { nt, f, width } });
        }

        case bandPeakNotch24:
        {
            const auto width = g + 0.01f;
            const SectionDesign band { bp, f, width }, boost { pk, f, width, 0.75f * q + 1.75f }, cut { nt, f, width };
            return setSections ({ band, boost, cut, band, boost, cut });
        }

        // An unlisted type leaves the sections as they were last set.
        default: return;
    }
    // clang-format on
}

// Each Q adds one triple, so one value gives three sections and two give six. The array holds six
// designs: a third Q would write past its end.
void MultimodeFilterEngine::setTriples (SectionDesign::Response middle, float gainFactor, float spread,
                                        std::initializer_list<float> qs) noexcept
{
    // With a spread of 0.25 and an extra of 0.5, the corners lie at 1.875 and 0.325 times the
    // cutoff. With a spread of 0.5 and an extra of 1, the lower ratio falls to -0.05, so the clamp
    // has to stay.
    const auto above = clampFrequency (cutoff * (1.75f + spread * extra));
    const auto below = clampFrequency (cutoff * (0.45f - spread * extra));

    std::array<SectionDesign, 6> designs {};
    size_t count = 0;

    for (const auto q : qs)
    {
        designs[count++] = { SectionDesign::Response::lowPass, above, q };
        designs[count++] = { middle, cutoff, q, gainFactor };
        designs[count++] = { SectionDesign::Response::highPass, below, q };
    }

    // Passes on only the designs filled in above, not the empty rest of the array.
    setSections (std::span (designs).first (count));
}
} // namespace Corvanta
