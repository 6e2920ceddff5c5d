/*
 * Shapes vowels with four peak sections whose settings are blended between two tables. Each
 * updateCoefficients() call advances a short glide, mixes the two vowels at that position and
 * passes the designs to setSections(); the inherited process() then runs them. How fast the morph
 * moves therefore depends on how often the coefficients are updated, not on time.
 */
#include "dsp/FormantFilterEngine.h"

namespace Corvanta
{
namespace
{
// The gain is a linear factor, so values above 1 boost and values below 1 cut.
struct Formant
{
    float hertz, q, gain;
};

using Vowel = std::array<Formant, 4>;

// Blending pairs the entries by index, and the last one is treated as the cut, so the order within
// a vowel matters.
constexpr Vowel vowelA { { { 750, 6, 4 }, { 1050, 4, 3 }, { 2150, 2.5f, 2 }, { 1550, 1, 0.75f } } };
constexpr Vowel vowelE { { { 500, 5, 4 }, { 2100, 3, 3 }, { 2350, 0.25f, 1 }, { 1250, 3, 0.65f } } };
constexpr Vowel vowelO { { { 460, 5, 4 }, { 875, 3, 4 }, { 2250, 0.25f, 1 }, { 1500, 1, 0.75f } } };
constexpr Vowel vowelI { { { 320, 6, 5 }, { 2426, 3, 4 }, { 2750, 2.25f, 1 }, { 800, 2, 0.5f } } };
constexpr Vowel vowelY { { { 320, 4, 5 }, { 1930, 4, 3 }, { 2700, 0.25f, 1 }, { 1250, 4, 0.5f } } };

struct Morph
{
    Vowel from, to;
};

constexpr std::array<Morph, InletFLTRDefinitions::formantCount> morphs { {
    { vowelA, vowelE }, // AE
    { vowelA, vowelY }, // AYA
    { vowelE, vowelO }, // EO
    { vowelO, vowelA }, // OA
    { vowelI, vowelE }, // IE
} };
} // namespace

void FormantFilterEngine::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    prepareSections (spec);
    // With two steps, a move from 0 to 1 passes through 0.5.
    morphSmoother.reset (2);
    updateCoefficients();
}

void FormantFilterEngine::updateCoefficients() noexcept
{
    // The glide advances before the type is checked, so it also moves when no formant type is set,
    // as when prepare() runs with the initial -1.
    morphSmoother.setTargetValue (cutoff);
    const auto position = morphSmoother.getNextValue();

    if (! juce::isPositiveAndBelow (type - firstFormant, formantCount))
        return;

    const auto& [from, to] = morphs[(size_t) (type - firstFormant)];
    // Halfway through AE the first peak lies at 625 Hz with a Q of 5.5 and a gain of 4, before
    // resonance and extra are added.
    const auto blend = [position] (float a, float b) { return (1.0f - position) * a + position * b; };
    std::array<SectionDesign, std::tuple_size_v<Vowel>> designs {};

    for (size_t i = 0; i < designs.size(); ++i)
    {
        const auto gain = blend (from[i].gain, to[i].gain);
        // The extra control lifts the three boosts but not the cut, whose limits keep it above
        // zero and stop it from turning into a boost.
        const auto isCut = i + 1 == designs.size();

        designs[i] = { SectionDesign::Response::peak, clampFrequency (blend (from[i].hertz, to[i].hertz)),
                       blend (from[i].q, to[i].q) + 0.5f * resonance,
                       isCut ? juce::jlimit (0.001f, 1.0f, gain) : gain + extra };
    }

    setSections (designs);
}
} // namespace Corvanta
