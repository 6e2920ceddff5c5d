/*
 * Runs every type of both inlets through checks that hold whatever the sound: finite and audible
 * output, a level that does not depend on the block size, and no allocation while processing.
 * forEachType selects a type and hands over to the test's own check, which prepares or renders the
 * shared Rig. The Rig lives on from type to type, so switching between types is exercised too.
 */
#include "support/AllocationCounter.h"
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
/** Selects each of the 84 types in turn, with the other inlet dry. */
void forEachType (Rig& rig, const std::function<void (const juce::String& inlet)>& check)
{
    // The first 34 numbers are phaser types and the rest filter types counted from 0 again, so 40
    // is filter type 6. The trace adds the number to any failure.
    for (int i = 0; i < 84; ++i)
    {
        SCOPED_TRACE (i);
        const auto isPhaser = i < 34;
        rig.set ({ { isPhaser ? phaserType : filterType, isPhaser ? i : i - 34 },
                   { phaserMix, isPhaser },
                   { filterMix, ! isPhaser } });
        check (isPhaser ? "I0_C0_M." : "I1_C0_M.");
    }
}

struct EveryTypeAtRate : testing::TestWithParam<int>
{
};
} // namespace

TEST_P (EveryTypeAtRate, StaysFiniteAndAudibleWithTheKnobsAtTheirEnds)
{
    // Long enough for the longest delay; the step at its start reaches a low-pass at 20 Hz.
    auto input = noise (0.25f, GetParam() / 4);
    juce::dsp::AudioBlock<float> (input).add (0.25f);
    Rig rig;

    forEachType (
        rig,
        [&] (const juce::String& inlet)
        {
            // Visits the four corners of the knobs' ranges. A failed ASSERT leaves only this
            // lambda, so the remaining types are still tested.
            for (const auto& [cutoff, others] : { std::pair (0, 0), { 0, 1 }, { 1, 0 }, { 1, 1 } })
            {
                rig.set ({ { inlet + ".S01", cutoff }, { inlet + ".S02", others }, { inlet + ".S05", others } });
                rig.prepare (GetParam());

                const auto output = rig.render (input);
                // Only the second half is measured, so a type that sounds at first and then dies
                // away fails.
                const auto half = output.getNumSamples() / 2;
                ASSERT_TRUE (isFinite (output)) << cutoff << others;
                ASSERT_GT (output.getMagnitude (half, half), 1.0e-5f) << cutoff << others;
            }
        });
}

INSTANTIATE_TEST_SUITE_P (Inlets, EveryTypeAtRate, testing::Values (8000, 22050, 32000, 44100, 192000),
                          testing::PrintToStringParamName());

TEST (EveryType, KeepsItsLevelAtAnyBlockSize)
{
    // A fresh instance each time, since the modulated flangers drift for as long as they run.
    const auto measureLevels = [input = noise (0.25f, 4096)] (int blockSize)
    {
        std::vector<float> levels;
        Rig rig;

        forEachType (rig,
                     [&] (const juce::String&)
                     {
                         Audio empty (2, 0);
                         rig.prepare (48000.0);
                         rig.runBlocks (4, 4096);
                         // A block of no samples, after the settling blocks, must not disturb the
                         // level measured next.
                         rig.process (empty);
                         levels.push_back (rig.render (input, blockSize).getRMSLevel (0, 0, 4096));
                     });

        return levels;
    };

    const auto expected = measureLevels (512);

    // Includes single samples and 509, a prime that does not fit the input's 4096 samples evenly.
    for (const auto blockSize : { 1, 12, 509, 4096 })
    {
        const auto levels = measureLevels (blockSize);

        for (size_t type = 0; type < levels.size(); ++type)
            EXPECT_NEAR (levels[type] / expected[type], 1.0f, 0.001f) << "type " << type << " at " << blockSize;
    }
}

TEST (EveryType, AllocatesNothingUnderModulationOrAcrossSwitches)
{
    // Proves that the counter works, since a broken one would let the zeros below pass.
    ASSERT_GT (countAllocations ([] { juce::StringArray::fromLines ("a"); }), 0);

    Rig rig ({ { "G_0BGC.RATE", 0.8 } });
    rig.drawCurve ("G_0", { { 0, 1, 0.5f }, { 0.5f, 0, 0.2f }, { 1, 1, 0.7f } });
    rig.drawCurve (cutoffCurve, { { 0, 1, 0.5f }, { 1, 0, 0.3f } });

    for (const juce::String inlet : { "I0_C0_", "I1_C0_" })
        for (const auto* knob : InletDefinitions::sliderSlots)
            rig.set ({ { inlet + "ID.L" + knob, 0 }, { inlet + "AMT.L" + knob, 0.4 } });

    rig.prepare (48000.0);
    rig.runBlocks (24); // a new instance rises from silence, and a switch waits for that
    // The audio and MIDI are built before counting begins. A message this long does not fit in
    // MidiMessage's own storage, so copying it into one while processing would show up as an
    // allocation.
    auto block = noise (0.5f, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::createSysExMessage (block.getReadPointer (0), 64), 0);

    forEachType (rig,
                 [&] (const juce::String&)
                 {
                     // These 36 blocks of 512 samples last 0.38 s. The switch has to finish within
                     // them, or the next type would be requested while it is still running.
                     for (int i = 0; i < 36; ++i)
                         ASSERT_EQ (countAllocations ([&] { rig.process (block, midi); }), 0);

                     ASSERT_FALSE (rig.shared().fadeRequest) << "the switch should be over";
                 });
}
