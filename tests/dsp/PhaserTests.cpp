/*
 * Checks the phaser inlet's phasers, combs and flangers from their impulse responses, with the
 * filter inlet mixed out. Phasers are judged by their spectrum and delays by the sample at which
 * the echo arrives. Tests that add a stage or filter to a plain type compare the two in decibels,
 * so what they have in common cancels out. The modulated flangers are timed with clicks in longer
 * renders.
 */
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
// Looks the type up by name, so a misspelt one becomes -1. With the default mix of 1 no dry signal
// is added.
Audio responseOf (const char* type, double cutoff, double feedback, double mix = 1.0)
{
    return Rig ({ { filterMix, 0 },
                  { phaserType, InletFLNGRDefinitions::getAllFlangerNames().indexOf (type) },
                  { phaserCutoff, cutoff },
                  { phaserFeedback, feedback },
                  { phaserMix, mix } })
        .impulseResponse();
}

// Returns a position counted from the start of the channel, not from `from`, which is there to
// skip the direct sound. The earliest wins a tie.
int loudestSample (const Audio& audio, int channel, int from)
{
    const auto* samples = audio.getReadPointer (channel);
    return (int) (std::ranges::max_element (samples + from, samples + audio.getNumSamples(), {},
                                            [] (float sample) { return std::abs (sample); })
                  - samples);
}
} // namespace

TEST (Phaser, HasANotchForEveryTwoStages)
{
    for (const auto& [type, expected] :
         { std::pair ("P2", 1), { "P4", 2 }, { "P8", 4 }, { "P16", 8 }, { "P24", 12 }, { "P32", 16 } })
    {
        // An equal mix cancels where the stages turn the signal over. Each pair of all-pass stages
        // adds up to one full turn of phase and so passes such a point once.
        const auto response = responseOf (type, cutoffAt (6000), 0, 0.5);
        std::vector<float> spectrum (response.getReadPointer (0), response.getReadPointer (0) + 2048);
        // The transform of 2048 points works in place and needs a buffer of twice that length.
        spectrum.resize (4096);
        juce::dsp::FFT (11).performFrequencyOnlyForwardTransform (spectrum.data());

        int notches = 0;

        // Starts at 1 and ends before 1024 so that both neighbours exist. The bound of 0.25 keeps
        // shallow ripples from being counted.
        for (size_t bin = 1; bin < 1024; ++bin)
            notches += spectrum[bin] < 0.25f && spectrum[bin] < spectrum[bin - 1] && spectrum[bin] < spectrum[bin + 1];

        EXPECT_EQ (notches, expected) << type;
    }
}

TEST (Phaser, FeedbackRaisesAPeakAtTheCutoff)
{
    // Two stages turn the cutoff over, so the loop's gain there is 1 / (1 - 0.1 - 0.8 sqrt (0.95 knob)),
    // but for its sample of delay; and the input's high-pass takes 3 dB at 225 Hz.
    EXPECT_NEAR (gainDb (responseOf ("P2", cutoffAt (225), 0), 225), 0.92 - 3.0, 0.1);
    // With the knob at 1 the divisor is 1 - 0.1 - 0.78 = 0.12, a gain of 8.3 or 18.4 dB. So near
    // to zero, small errors weigh more, hence the wider tolerance.
    EXPECT_NEAR (gainDb (responseOf ("P2", cutoffAt (225), 1), 225), 18.4 - 3.0, 0.3);
}

TEST (Phaser, LaddersCutNotchesOnTheOddHarmonics)
{
    // At half feedback a ladder passes 0.95 of its own frequency, which is then subtracted.
    const auto added = [] (const char* notched, const char* plain, double hertz)
    {
        return gainDb (responseOf (notched, cutoffAt (200), 0.5), hertz)
               - gainDb (responseOf (plain, cutoffAt (200), 0.5), hertz);
    };

    // Subtracting 0.95 leaves 0.05, which is -26 dB, so the bound of -15 leaves room.
    EXPECT_LT (added ("PN2", "P2", 200), -15.0);
    EXPECT_NEAR (added ("PN2", "P2", 600), 0.0, 2.0);
    EXPECT_LT (added ("PN4", "P4", 600), -10.0);
}

TEST (Delays, EchoesArriveOnTimeWithTheRightPolarity)
{
    // With the cutoff knob at 0.3, in samples at 48 kHz.
    const struct
    {
        const char* type;
        int left, right;
        bool subtractsInput;
    } cases[] {
        { "CP", 326, 326, false },                                 // 6.8 ms
        { "CPE", 2184, 2184, false },                              // 45.5 ms
        { "CN", 76, 76, true },                                    // 1.6 ms
        { "CNE", 724, 724, true },                                 // 15.1 ms
        { "CPW", 326, 1046, false },                               // 15 ms more on the right
        { "CNEW", 724, 1444, true },  { "FP", 1555, 1555, false }, // 32.4 ms
        { "FN", 97, 97, true },                                    // 2.025 ms
    };

    for (const auto& c : cases)
    {
        const auto response = responseOf (c.type, 0.3, 0.5);

        // The search starts at 1 because the types that subtract their input have a strong click
        // at sample 0.
        EXPECT_EQ (loudestSample (response, 0, 1), c.left) << c.type;
        EXPECT_EQ (loudestSample (response, 1, 1), c.right) << c.type;
        EXPECT_NEAR (response.getSample (0, 0), c.subtractsInput ? -0.985f : 0.0f, 0.01f) << c.type;
    }
}

TEST (Delays, EachEchoIsTheLastTimesTheLimitersMakeUpAndTheFeedback)
{
    const auto response = responseOf ("FP", 0.3, 0.5);
    // The 0.475 is 0.95 times the knob's 0.5. The loop gain comes to about 0.755, and the minus
    // sign below means that each pass turns the echo over.
    const auto highPassed = 0.9855f, loopGain = 1.5453f * 0.75f * (0.1f + 0.8f * std::sqrt (0.475f));

    EXPECT_NEAR (response.getSample (0, 1555), highPassed * std::pow (10.0f, -0.475f / 20.0f), 0.001f);
    EXPECT_NEAR (response.getSample (0, 2 * 1555) / response.getSample (0, 1555), -loopGain, 0.001f);
}

TEST (Delays, FilteredTypesAreThePlainOnesThroughTheirFilter)
{
    for (const juce::String plain : { "CP", "CN", "FP", "FN", "FMP", "FMN" })
    {
        // The reference uses the same knob positions, since the cutoff knob sets the delay as well
        // as the filter.
        const auto reference = responseOf (plain.toRawUTF8(), cutoffAt (1000), 0);
        const auto added = [&] (const char* suffix, double hertz) {
            return gainDb (responseOf ((plain + suffix).toRawUTF8(), cutoffAt (1000), 0), hertz)
                   - gainDb (reference, hertz);
        };

        // The figures match those of the 12 dB state-variable filters, two octaves from the
        // cutoff.
        EXPECT_NEAR (added ("LP", 4000), -24.1, 0.3) << plain;
        EXPECT_NEAR (added ("HP", 250), -23.7, 0.3) << plain;
    }
}

TEST (Delays, ModulatedFlangersSwingSlowly)
{
    // At 0.1 Hz the sine peaks after 2.5 s and dips after 7.5 s; the glide lags it by a quarter of a second.
    const struct
    {
        int type;
        double longestMs, shortestMs;
    } cases[] { { 28, 48.6, 36.6 }, { 29, 2.625, 0.125 } };

    for (const auto& c : cases)
    {
        Rig rig ({ { filterMix, 0 },
                   { phaserType, c.type },
                   { phaserCutoff, 1 },
                   { phaserFeedback, 0 },
                   { phaserExtra, 1 } });
        rig.prepare (48000.0);

        auto clicks = constant (0.0f, 8 * 48000);
        // Sample 132000 is 2.75 s: the sine's peak at 2.5 s plus the glide's lag.
        clicks.setSample (0, 132000, 0.01f);
        const auto longest = loudestSample (rig.render (clicks), 0, 132001) - 132000;

        // Two seconds of silence complete the ten-second period, so the next buffer starts at the
        // same phase as the first. Its click at 372000, or 7.75 s, then meets the dip.
        rig.render (constant (0.0f, 2 * 48000));
        clicks.clear();
        clicks.setSample (0, 372000, 0.01f);
        const auto shortest = loudestSample (rig.render (clicks), 0, 372001) - 372000;

        EXPECT_NEAR (longest / 48.0, c.longestMs, 0.15);
        EXPECT_NEAR (shortest / 48.0, c.shortestMs, 0.15);
    }
}
