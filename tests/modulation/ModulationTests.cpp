/*
 * Runs the processor block by block at chosen musical positions and checks the phases, graph
 * values and macro values it publishes in shared(). The Graph tests cover how a phase follows the
 * transport, restarts and holds; the Binding tests cover how a source, shaped by a curve, moves a
 * macro. Values are published a block late and new bindings wait for the 17th block, so enough
 * blocks must run between a change and its check.
 */
#include "support/Rig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
const Nodes risingRamp { { 0, 1, 0.5f }, { 1, 0, 0.5f } };

/** Sources are published a block late, so it takes two blocks to see the phase at a position. */
float phaseAt (Rig& rig, double quarterNotes, size_t graph = 0)
{
    rig.transport = { 120.0, quarterNotes, false };
    rig.runBlocks (2);
    return rig.shared().graphPhases[graph];
}
} // namespace

// Each position is 3.25 periods in, so the right period leaves a phase of 0.25. The tolerance
// tells 1.33 from 4/3: 3.25 * 1.33 = 4.3225, which over 4/3 would leave 0.242. Rate 0.999 still
// gives 0.125, so rates are not rounded to the nearest step.
TEST (Graph, PeriodFollowsRateLockAndMode)
{
    const struct
    {
        double rate, lock, mode, period;
    } cases[] { { 0.4, 1, 0, 4 },     { 0, 1, 0, 32 },       { 0.999, 1, 0, 0.125 },
                { 1, 1, 0, 0.0625 },  { 0.6, 1, 1, 1.5 },    { 0.6, 1, 2, 1.33 },
                { 0, 0, 0, 20.0125 }, { 0.4, 0, 1, 5.6712 }, { 1, 0, 0, 0.2125 } };

    Rig rig;
    rig.settle();

    for (const auto& c : cases)
    {
        rig.set ({ { "G_11BGC.RATE", c.rate }, { "G_11BGC.TMPLCK", c.lock }, { "G_11G.RTE", c.mode } });
        EXPECT_NEAR (phaseAt (rig, 3.25 * c.period, 11), 0.25f, 0.001f) << c.period;
    }
}

TEST (Graph, OutputIsTheDrawnCurveOneBlockLate)
{
    Rig rig;
    // The output is 1 - y, and a point's third number bends the segment that ends there, 0.5 being
    // straight. Phase 0.125 is a quarter of the way along the bent segment. Where two points share
    // x = 0.5, the first counts at that phase: 1, not 0.25.
    rig.drawCurve ("G_0", { { 0, 1, 0.5f }, { 0.5f, 0, 0.25f }, { 0.5f, 0.75f, 0.5f }, { 1, 0.25f, 0.5f } });
    rig.settle();

    for (const auto& [phase, value] : { std::pair (0.125, 0.6439f), { 0.25, 0.8808f }, { 0.5, 1.0f }, { 0.75, 0.5f } })
    {
        phaseAt (rig, 4 * phase);
        rig.runBlocks (2);
        EXPECT_NEAR (rig.shared().graphValues[0], value, 0.001f) << phase;
    }

    EXPECT_EQ (rig.shared().graphValues[1], 1.0f) << "a graph that was never drawn";

    rig.transport.quarterNotes = 1.0;
    rig.runBlocks (1);
    EXPECT_EQ (rig.shared().graphPhases[0], 0.75f);
}

TEST (Graph, OneShotHoldsEvenIfNoBlockLandsAtItsEnd)
{
    for (const auto blockSize : { 64, 1024, 4096 })
    {
        Rig rig ({ { "G_0BGC.RATE", 0.6 }, { "G_0BGC.SINGLE", 1 } });
        rig.prepare (48000.0);
        rig.transport.quarterNotes = 100.1; // a jump, which ends no cycle

        // At 120 bpm, 12000 samples are half a quarter note, so the phase goes from 0.1 to at most
        // 0.6. The next 30000 run past the end of the cycle, where it must hold instead of
        // wrapping.
        rig.runBlocks (12000 / blockSize, blockSize);
        EXPECT_LT (rig.shared().graphPhases[0], 0.7f);
        rig.runBlocks (30000 / blockSize, blockSize);
        EXPECT_EQ (rig.shared().graphPhases[0], 0.9999f) << blockSize;

        rig.setParameter ("G_0BGC.RETRIG", 1);
        rig.runBlocks (2, blockSize);
        EXPECT_EQ (rig.shared().graphPhases[0], 0.0f);
    }
}

TEST (Graph, RestartsOnItsControlAndItsNoteAndThenFallsBackOntoTheGrid)
{
    Rig rig;
    rig.settle();
    phaseAt (rig, 1.0);

    rig.setParameter ("G_0BGC.RETRIG", 0.5);
    EXPECT_EQ (phaseAt (rig, 1.0), 0.25f);
    rig.setParameter ("G_0BGC.RETRIG", 1);
    EXPECT_EQ (phaseAt (rig, 1.0), 0.0f);
    EXPECT_EQ (phaseAt (rig, 0.5), 0.0f) << "before the restart";
    // The restart at 1.0 makes this (3 - 1) / 4 = 0.5, where the grid has 0.75. That cycle ends at
    // 5, so going from 4.99 to 6.0 passes its end and returns to the grid's 0.5; counting on from
    // the restart would give 0.25.
    EXPECT_EQ (phaseAt (rig, 3.0), 0.5f);
    phaseAt (rig, 4.99);
    EXPECT_EQ (phaseAt (rig, 6.0), 0.5f);

    rig.setParameter ("G_3BGC.MIDI.RETRIG", 0);
    auto block = constant (0.0f, 512);
    juce::MidiBuffer midi;

    // The note number picks the graph. Graph 1 restarts; graph 2 does not, since a note-on of
    // velocity 0 is a note-off, nor does graph 3, whose MIDI.RETRIG is 0.
    for (const auto& [note, velocity] : { std::pair (1, 100), { 2, 0 }, { 3, 100 } })
        midi.addEvent (juce::MidiMessage (0x95, note, velocity), 0);

    rig.process (block, midi);
    EXPECT_EQ (phaseAt (rig, 6.0, 1), 0.0f);
    EXPECT_EQ (phaseAt (rig, 6.0, 2), 0.5f);
    EXPECT_EQ (phaseAt (rig, 6.0, 3), 0.5f);
}

TEST (Graph, FallsBackOntoTheGridOneCycleAfterARestartAtAnyBlockSize)
{
    // Periods of 1, 1/4 and 1/16 quarter note; a block of 1024 samples is about 0.046 of one at 44.1 kHz.
    for (const auto& [rate, period] : { std::pair (0.6, 1.0), { 0.8, 0.25 }, { 1.0, 0.0625 } })
    {
        for (const auto blockSize : { 64, 1024, 4096 })
        {
            Rig rig ({ { "G_0BGC.RATE", rate }, { "G_0BGC.TMPLCK", 1 } });
            rig.prepare (44100.0);
            rig.transport.quarterNotes = 0.3;
            rig.setParameter ("G_0BGC.RETRIG", 1);

            const auto blockLength = blockSize / 44100.0 * rig.transport.bpm / 60.0;

            while (rig.transport.quarterNotes < 0.3 + period + blockLength)
                rig.runBlocks (1, blockSize);

            // What a block computes is published by the next.
            const auto gridPhase = std::fmod (rig.transport.quarterNotes, period) / period;
            rig.runBlocks (2, blockSize);
            const auto distance = std::abs (rig.shared().graphPhases[0] - gridPhase);
            // Phase is circular: 0.9999 and 0.0001 are only 0.0002 apart across the wrap.
            EXPECT_LT (std::min (distance, 1.0 - distance), 0.001) << rate << " at " << blockSize;
        }
    }
}

TEST (Graph, RecoversFromPointsOutOfOrderAndFromAPositionThatIsNoNumber)
{
    // Amount 0 is full negative depth, not none, so a bad value from graph 0 would reach the
    // rendered sound.
    Rig rig ({ { cutoffSource, 0 }, { cutoffAmount, 0 } });
    rig.drawCurve ("G_0", { { 0.9f, 0.5f, 1 }, { 0.9f, 0.5f, 0 }, { 1, 0, 0 } });
    rig.settle();

    // The segment of no width is remembered, and is then asked for a place far to its left.
    phaseAt (rig, 3.6);
    phaseAt (rig, 0.1);
    EXPECT_EQ (phaseAt (rig, std::nan ("")), 0.0f);
    phaseAt (rig, 0.1);

    EXPECT_NEAR (rig.shared().graphValues[0], 0.5f, 0.01f);
    EXPECT_TRUE (isFinite (rig.render (noise (0.5f, 2048))));
}

// The macro rests at 0.5 and graph 0 gives 0.25. Depth is 2 * amount - 1, so amount 0 gives 0.5 -
// 0.25. With DIR at 1, 0.5 is taken off the graph after shaping. Source 13 ignores that DIR, and
// 0.5 + 0.9 is clipped to 1. A curve of one point shapes nothing.
TEST (Binding, AddsTheShapedSourceByItsAmount)
{
    const struct
    {
        double source, amount, bipolar;
        Nodes curve;
        float expected;
    } cases[] {
        { 0, 0.5, 0, {}, 0.5f },
        { 0, 1.0, 0, {}, 0.75f },
        { 0, 0.0, 0, {}, 0.25f },
        { 0, 1.0, 1, {}, 0.25f },
        { 13, 1.0, 1, {}, 1.0f },
        { 0, 1.0, 0, { { 0, 0, 0.5f } }, 0.75f },
        { 0, 0.75, 0, { { 0, 1, 0.5f }, { 1, 0, 0.25f } }, 0.5f + 0.5f * 0.6439f },
        { 0, 1.0, 1, { { 0, 1, 0.5f }, { 1, 0, 0.25f } }, 0.6439f },
        { 17, 1.0, 0, { { 0, 0, 0.5f }, { 1, 0, 0.5f } }, 0.5f },
    };

    for (const auto& c : cases)
    {
        Rig rig ({ { "MR_12CMR.M12R0", c.source }, { "MR_12CMR.M12R", c.amount }, { "G_0BGC.DIR", c.bipolar } });
        rig.setParameter ("MR_13CMR.M13", 0.9);
        rig.drawCurve ("G_0", risingRamp);
        rig.drawCurve ("MG.MR_12CMR.M12R0.G.", c.curve);
        rig.transport = { 120.0, 1.0, false };
        rig.settle();

        EXPECT_NEAR (rig.shared().macroValues[0], c.expected, 0.001f) << "case " << &c - cases;
    }
}

TEST (Binding, IsTakenUpOnThe17thBlockAndMayFeedBack)
{
    Rig rig ({ { macro1, 0.25 }, { "MR_12CMR.M12L", 1 }, { "MR.M12", 1 } });
    rig.prepare (48000.0);
    // Source 12 is this macro itself, so from the 18th block on the last published value is added
    // to the base: 0.25 + 0.25, then 0.25 + 0.5, up to the limit of 1.
    rig.setParameter ("MR_12CMR.M12L0", 12);
    rig.runBlocks (16);

    for (const auto expected : { 0.25f, 0.5f, 0.75f, 1.0f, 1.0f })
    {
        rig.runBlocks (1);
        EXPECT_EQ (rig.shared().macroValues[0], expected);
    }
}

TEST (Binding, TogglesTakeNoPartInTheSound)
{
    Rig plain, toggled ({ { "I0_C0_M..B01", 1 }, { "I1_C0_M..B02", 1 }, { "I1_C0_ID.L.B01", 0 } });
    EXPECT_TRUE (plain.impulseResponse() == toggled.impulseResponse());
}
