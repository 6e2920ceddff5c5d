/*
 * Runs test signals through a processor held by a Rig and compares the output with gains worked
 * out by hand. lastGain feeds in a constant and reads the last sample, so that fades, glides and
 * the gate can be followed as numbers, while sine and largestKink look for clicks. A rig keeps its
 * state from one render to the next, so the calls within a test lie on one timeline and their
 * order and lengths matter. Tests that need a steady level call settle first; those that time the
 * opening rise or a type switch call prepare instead.
 */
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
// Quiet enough for the compressors; with both mixes at 0 the inlets then pass it as it is.
constexpr auto level = 0.1f;
const Settings dry { { phaserMix, 0 }, { filterMix, 0 } };

float lastGain (Rig& rig, int numSamples, int blockSize = 512)
{
    // Only the right channel's last sample is read. Dividing by the level makes 1 mean unchanged,
    // so a result can be compared directly with the fraction of a fade that has passed.
    return rig.render (constant (level, numSamples), blockSize).getSample (1, numSamples - 1) / level;
}

Audio sine (double hertz, double sampleRate, int numSamples)
{
    Audio audio (2, numSamples);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i,
                             level * (float) std::sin (juce::MathConstants<double>::twoPi * hertz * i / sampleRate));

    return audio;
}

/** A click is a kink: the largest second difference over a stretch of the output. */
float largestKink (const Audio& audio, int start, int end)
{
    auto largest = 0.0f;

    for (int channel = 0; channel < 2; ++channel)
    {
        // The second difference is 0 on a straight line, and a jump of d between two samples gives
        // about d. The first and last samples of the stretch serve only as neighbours, so nothing
        // outside it is read, and fewer than three samples give 0.
        const auto* x = audio.getReadPointer (channel);

        for (auto i = start + 1; i < end - 1; ++i)
            largest = std::max (largest, std::abs (x[i + 1] - 2.0f * x[i] + x[i - 1]));
    }

    return largest;
}
} // namespace

TEST (BlockRoad, AcceptsOnlyStereoToStereo)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    Rig rig;

    for (const auto& input : { mono, stereo })
        for (const auto& output : { mono, stereo })
            EXPECT_EQ (rig.getProcessor().checkBusesLayoutSupported ({ { input }, { output } }),
                       input == stereo && output == stereo);
}

TEST (BlockRoad, PassesAudioUnchangedWhenBypassedOrWithoutAPlayHead)
{
    const auto input = noise (0.5f, 2048);
    Rig rig;
    rig.settle();

    // The filter's mix is 1 by default, so noise that comes back exactly equal shows that the
    // processing was skipped, not merely inaudible.
    rig.isBypassed = true;
    EXPECT_TRUE (rig.render (input) == input);

    // The bypass has to be off again, or the next check would pass without testing the absent play
    // head.
    rig.isBypassed = false;
    rig.getProcessor().setPlayHead (nullptr);
    EXPECT_TRUE (rig.render (input) == input);
}

TEST (BlockRoad, CopesWithAHostThatBreaksItsWord)
{
    struct SilentPlayHead : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return {}; }
    } playHead;

    Rig rig (dry);
    juce::MidiBuffer midi;
    rig.settle();

    // One call with 5000 samples, where lastGain passes 512 at a time. The last sample shows that
    // the end of the buffer was processed too.
    auto oversized = constant (level, 5000);
    rig.getProcessor().processBlock (oversized, midi);
    EXPECT_NEAR (oversized.getSample (0, 4999), level, 1.0e-4f);

    // A buffer with one channel must come back with two. The play head gives no position at all,
    // so the tempo falls back to 120 and the transport counts as stopped.
    Audio mono (1, 64);
    rig.getProcessor().setPlayHead (&playHead);
    rig.getProcessor().processBlock (mono, midi);
    EXPECT_EQ (mono.getNumChannels(), 2);
    EXPECT_EQ (rig.shared().bpm, 120.0f);
    EXPECT_FALSE (rig.shared().isPlaying);
}

TEST (BlockRoad, RisesFromSilenceOnceAfterTheFirstPrepareOnly)
{
    Rig rig (dry);
    rig.prepare (44100.0);
    // The rise is linear over 10583 samples, about 240 ms at 44100 Hz. Five blocks are 2560
    // samples, a gain of 0.242; ten give 0.484; and 21 blocks, 10752 samples, are past the end.
    EXPECT_NEAR (lastGain (rig, 5 * 512), 2560.0f / 10583.0f, 0.001f);
    EXPECT_NEAR (lastGain (rig, 5 * 512), 5120.0f / 10583.0f, 0.001f);
    EXPECT_NEAR (lastGain (rig, 11 * 512), 1.0f, 0.001f);

    rig.prepare (44100.0);
    // Had the rise started again, 7 blocks would have brought it only to 3584 / 10583, or 0.34.
    EXPECT_NEAR (lastGain (rig, 7 * 512), 1.0f, 0.001f);
}

TEST (BlockRoad, SwitchesTypeInSilenceAndThenFadesInOver240Milliseconds)
{
    Rig rig ({ { phaserMix, 0 }, { filterCutoff, 1 } });
    rig.prepare (44100.0);
    rig.runBlocks (21);

    // At full cutoff a low-pass passes a constant, and a high-pass blocks it.
    rig.setParameter (filterType, InletFLTRDefinitions::hp6);
    // The first block after the change still plays at full level. The fade-out of 3528 samples, 80
    // ms, starts with the block after it, so three more blocks leave 0.565.
    EXPECT_NEAR (lastGain (rig, 512), 1.0f, 0.001f);
    EXPECT_NEAR (lastGain (rig, 3 * 512), 1.0f - 1536.0f / 3528.0f, 0.001f);
    EXPECT_NEAR (lastGain (rig, 30 * 512), 0.0f, 0.001f);

    rig.setParameter (filterType, InletFLTRDefinitions::lp6);
    // One block at the old level and seven for the fade-out (3528 / 512 is 6.9) make eight. The
    // fade-in then starts on a block's edge, so the ninth block ends at 512 / 10583.
    EXPECT_NEAR (lastGain (rig, 8 * 512), 0.0f, 0.001f);
    EXPECT_NEAR (lastGain (rig, 512), 512.0f / 10583.0f, 0.001f);

    // A change while the level rises waits for the end of the fade-in, and then fades out in its turn.
    rig.setParameter (filterType, InletFLTRDefinitions::hp6);
    // One block of the rise has passed, and 20 more complete it. The gain of 1 shows that the
    // low-pass is still in use, since the high-pass would give 0.
    EXPECT_NEAR (lastGain (rig, 20 * 512), 1.0f, 0.001f);
    EXPECT_NEAR (lastGain (rig, 30 * 512), 0.0f, 0.001f);
}

TEST (BlockRoad, NeitherTheStartNorTwoSwitchesClick)
{
    constexpr auto sampleRate = 44100.0;
    constexpr int switchAt = 13230, secondSwitchAt = switchAt + 5292, length = 57330; // 0.3 s, 120 ms later, 1.3 s
    const struct
    {
        int type, otherType;
    } cases[] { { InletFLTRDefinitions::lp6, InletFLTRDefinitions::butterworthLp48 },
                { InletFLTRDefinitions::lp6, InletFLTRDefinitions::lp12 } };

    for (const auto& c : cases)
    {
        Rig rig ({ { phaserMix, 0 }, { filterType, c.type }, { filterCutoff, 1 } });
        rig.prepare (sampleRate);

        auto audio = sine (440.0, sampleRate, length);
        auto renderUntil = [&, done = 0] (int end) mutable
        {
            // This buffer refers to the samples of audio instead of copying them, so the output
            // replaces the sine in place and the three stretches join into one signal.
            Audio part (audio.getArrayOfWritePointers(), 2, done, end - done);
            rig.render (part);
            done = end;
        };

        renderUntil (switchAt);
        rig.setParameter (filterType, c.otherType);
        renderUntil (secondSwitchAt);
        // The switch comes 5292 samples after the first, when the fade-out of 3528 is over and the
        // fade-in is still running.
        rig.setParameter (filterType, c.type);
        renderUntil (length);

        // The last 0.1 s lies after all the fades, so it gives the kink of the sine alone: about
        // 0.1 * (2 pi * 440 / 44100)^2, or 0.0004. A jump of the full level would be some 250
        // times that, far over the limit of 8.
        const auto steady = largestKink (audio, length - 4410, length);
        EXPECT_GT (steady, 1.0e-4f);
        EXPECT_LT (largestKink (audio, 0, length) / steady, 8.0f) << c.otherType;
    }
}

TEST (BlockRoad, VolumeGlidesOneStepABlock)
{
    Rig rig (dry);
    rig.settle();
    rig.setParameter (masterVolume, -12);

    // 120 blocks for 6 dB make a step of 0.05 dB a block, even in decibels and not in gain.
    EXPECT_NEAR (juce::Decibels::gainToDecibels (lastGain (rig, 120 * 512)), -6.0f, 0.01f);
    EXPECT_NEAR (juce::Decibels::gainToDecibels (lastGain (rig, 120 * 512)), -12.0f, 0.01f);
}

TEST (BlockRoad, VolumeOfARestoredStateHoldsAtOnceWhileAPresetGlides)
{
    Rig quiet (dry);
    quiet.setParameter (masterVolume, -24);
    quiet.getProcessor().getPresetManager().savePreset ("Quiet.vrl");

    // A host may prepare before it restores the project.
    const auto levelDb50msAfter = [] (const std::function<void (Rig&)>& restore)
    {
        Rig rig (dry);
        rig.settle();
        restore (rig);
        return juce::Decibels::gainToDecibels (lastGain (rig, 2400));
    };

    // 2400 samples are only five blocks. A glide would have moved about 0.25 dB by then, so -24 dB
    // means a jump, and anything above -1 dB means a glide.
    EXPECT_NEAR (levelDb50msAfter ([state = quiet.getState()] (Rig& rig) { rig.setState (state); }), -24.0f, 0.01f);
    EXPECT_GT (levelDb50msAfter ([] (Rig& rig) { rig.getProcessor().getPresetManager().loadPreset ("Quiet"); }), -1.0f);
}

TEST (BlockRoad, ClipsAndThenCompressesByThreeAndByTwo)
{
    // The input of 100 is +40 dB before any volume, so it is over the clip level. The 38 dB over
    // the threshold of -2 dB become 12.67 after the first compressor and 6.33 after the second,
    // which leaves +4.33 dB.
    Rig rig (dry);
    rig.setParameter (masterVolume, 24);
    rig.settle();

    // Clipped at +36 dB, which is 38 dB over both thresholds.
    EXPECT_NEAR (juce::Decibels::gainToDecibels (rig.render (constant (100.0f, 512)).getSample (0, 511)),
                 -2.0f + 38.0f / 6.0f, 0.01f);
}

TEST (BlockRoad, GateClosesOverFiveSecondsAndOpensAtOnce)
{
    Rig rig (dry);
    rig.settle();

    rig.transport.isPlaying = false;
    // 120000 samples are half of the five seconds at 48 kHz, and the closing is linear, so the
    // gain is 0.5. The second half must end at exactly 0.
    EXPECT_NEAR (lastGain (rig, 120000), 0.5f, 0.005f);
    EXPECT_EQ (lastGain (rig, 120000), 0.0f);

    rig.transport.isPlaying = true;
    EXPECT_NEAR (lastGain (rig, 1), 1.0f, 0.001f);
}

TEST (BlockRoad, GainPanAndMixDoWhatTheySay)
{
    Rig rig ({ { phaserMix, 0 }, { filterCutoff, 1 }, { filterGain, 0.5 }, { filterPan, 0 }, { filterMix, 0.25 } });
    rig.settle();
    const auto output = rig.render (constant (level, 512));

    // Panned fully left, the wet part is doubled on the left and absent on the right. Left: 0.75
    // dry + 0.25 * 0.5 * 2 = 1. Right: the dry 0.75 alone.
    EXPECT_NEAR (output.getSample (0, 511) / level, 0.75f + 0.25f * 0.5f * 2.0f, 0.001f);
    EXPECT_NEAR (output.getSample (1, 511) / level, 0.75f, 0.001f);
}
