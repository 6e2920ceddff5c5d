#include "dsp/BandLimitedOscillator.h"
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

using Oscillator = BandLimitedOscillator;

TEST (Oscillator, ShapesHaveTheirValues)
{
    // At the phases 0.125, 0.3 and 0.8, with a width of 0.25.
    const double expected[][3] {
        { 0.7071, 0.9511, -0.9511 }, // sine
        { 0.7071, -0.3090, 0.3090 }, // cosine
        { 0.5, 0.8, -0.8 },          // triangle
        { 1, 1, -1 },                // square
        { 1.5, -0.5, -0.5 },         // pulse
        { 0.25, 0.6, -0.4 },         // rising saw
        { 0.75, 0.4, -0.6 },         // falling saw
        { 1, 0.5333, -0.8 },         // variable triangle
        { 0, 1, -1 },                // composite
        { 0.7776, 1.2655, -0.6366 }, // half-wave rectified
        { 0.5745, 0.7021, -0.9604 }, // full-wave rectified
        { -0.25, 0.95, -0.25 },      // triangle pulse
        { 1, 1, -1 },                // trapezoid
        { 0.6667, 1, -1 },           // variable trapezoid
        { 0, 0, 0 },                 // no such shape
    };

    for (int shape = 0; shape < (int) std::size (expected); ++shape)
        for (int i = 0; const auto phase : { 0.125, 0.3, 0.8 })
            EXPECT_NEAR ((Oscillator { shape, 44100, 0, 2, 0.25, phase }.getSample()), 2 * expected[shape][i++], 0.001)
                << "shape " << shape << " at " << phase;

    EXPECT_NEAR ((Oscillator { Oscillator::square, 44100, 0.25, 1, 0, 0.125 }.getSample()), 0.7071, 0.001);
}

TEST (Oscillator, EveryShapeAliasesLessThanItsNaiveForm)
{
    // The tone falls on bin 171 and its harmonics on multiples of that; whatever lies below it is aliasing.
    const auto aliasing = [] (int shape, bool isCorrected)
    {
        Oscillator oscillator { shape, 44100, 171.0 / 4096, 1, 0.3, 0 };
        std::vector<float> samples (8192);

        for (size_t i = 0; i < 4096; ++i)
        {
            const auto naive = Oscillator { shape, 44100, 0, 1, 0.3, oscillator.phase }.getSample();
            const auto corrected = oscillator.nextSample();
            samples[i] = (float) (isCorrected ? corrected : naive);
        }

        juce::dsp::FFT (12).performFrequencyOnlyForwardTransform (samples.data());
        return std::accumulate (samples.begin() + 1, samples.begin() + 171, 0.0f);
    };

    for (int shape = Oscillator::triangle; shape <= Oscillator::variableTrapezoid; ++shape)
        EXPECT_LT (aliasing (shape, true), 0.1f * aliasing (shape, false)) << "shape " << shape;
}
