/*
 * Builds each filter from second-order sections, four for a high-pass or low-pass and eight for
 * the band-pass. updateCoefficients() lays out both halves and passes on the part that the type
 * needs.
 */
#include "dsp/ButterworthCascade.h"

namespace Corvanta
{
namespace
{
constexpr size_t sectionsPerSide = 4;

// The values of juce::dsp::FilterDesign's Butterworth method, which cannot be called here since it allocates.
const auto butterworthQ = []
{
    std::array<float, sectionsPerSide> q {};

    // Gives about 0.51, 0.60, 0.90 and 2.56.
    for (size_t i = 0; i < q.size(); ++i)
        q[i] = (float) (1.0 / (2.0 * std::cos ((2.0 * (double) i + 1.0) * juce::MathConstants<double>::pi / 16.0)));

    return q;
}();
} // namespace

juce::Range<float> ButterworthCascade::getBand (float centreHertz, float resonance) noexcept
{
    const auto narrowest = std::log10 (0.25f * centreHertz), widest = std::log10 (0.75f * centreHertz);
    // Interpolates between the widths on a logarithmic scale. Around 1000 Hz, the half-width is
    // 250 Hz at resonance 0, about 433 at 0.5 and 750 at 1. The centre must be above zero for the
    // logarithm.
    const auto halfWidth = std::pow (10.0f, narrowest + (widest - narrowest) * resonance);
    return { clampFrequency (centreHertz - halfWidth), clampFrequency (centreHertz + halfWidth) };
}

void ButterworthCascade::updateCoefficients() noexcept
{
    const auto band = type == butterworthBp48 ? getBand (cutoff, resonance) : juce::Range (cutoff, cutoff);
    std::array<SectionDesign, 2 * sectionsPerSide> designs {};

    for (size_t i = 0; i < sectionsPerSide; ++i)
    {
        designs[i] = { SectionDesign::Response::highPass, band.getStart(), butterworthQ[i] };
        designs[sectionsPerSide + i] = { SectionDesign::Response::lowPass, band.getEnd(), butterworthQ[i] };
    }

    // The high-pass half comes first, so only the low-pass alone starts at section 4.
    const auto first = type == butterworthLp48 ? sectionsPerSide : 0;
    const auto count = type == butterworthBp48 ? designs.size() : sectionsPerSide;
    setSections (std::span (designs).subspan (first, count), first);
}
} // namespace Corvanta
