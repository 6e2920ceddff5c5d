/*
 * Drives an editor with a simulated mouse and checks the parameters, help texts and labels that
 * result. Most tests follow a modulation slot: a tile is carried onto it, which writes the
 * source's number, and a drag on the slot then changes the amount. A source of -1 stands for an
 * unbound slot. Some effects arrive from timers or messages, so tests either call timerCallback
 * themselves or pump until the change shows.
 */
#include "support/EditorRig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

TEST (Binding, ADropBindsAndADragOnTheSlotSetsTheAmount)
{
    EditorRig rig;
    auto& slot = rig.get<DropBox> ("MR_12CMR.M12R0");
    // Reads one pixel of a fresh snapshot, so the frame is judged by what the slot really paints.
    const auto frameShows = [&]
    { return ! slot.createComponentSnapshot (slot.getLocalBounds()).getPixelAt (12, 7).isTransparent(); };

    rig.mouse.drag (slot, centreOf (slot), { 0, -200 });
    EXPECT_EQ (rig.getParameter ("MR_12CMR.M12R"), 0.5f) << "an unbound slot has no amount";
    EXPECT_FALSE (frameShows());

    rig.mouse.carry (rig.get<Envelop> ("G_2"), slot);
    // The tile still hangs over the slot here. The frame shows before the release, which is what
    // sets the source.
    EXPECT_TRUE (frameShows());
    rig.mouse.release();
    EXPECT_EQ (rig.getParameter ("MR_12CMR.M12R0"), 2.0f);
    EXPECT_EQ (rig.getParameter ("G.SCT"), 0.0f) << "dragging a tile does not select it";

    rig.get<BindableComponent> (macro1).timerCallback();
    // A pixel is worth 0.001 of the amount, so 200 to the right turn 0.5 into 0.7.
    rig.mouse.drag (slot, centreOf (slot), { 200, 0 });
    EXPECT_NEAR (rig.getParameter ("MR_12CMR.M12R"), 0.7f, 0.001f);

    rig.settle();
    // The 0.4 is the amount of 0.7 read as two-sided, 2 * 0.7 - 1, where 0.5 means no modulation.
    EXPECT_NEAR (rig.shared().macroValues[0], 0.5f + 0.4f * 0.5f, 0.001f);
}

TEST (Binding, ASourceIsRefusedByItsOwnControl)
{
    EditorRig rig;

    for (const auto& [tile, slot] : { std::pair ("G_0", "G_0BGC.RATE.ID.L"), { "MR_13", "MR_13CMR.M13L0" } })
    {
        // The warning has to appear while the tile hovers. The release afterwards must leave the
        // slot unbound.
        rig.mouse.carry (rig.get<Envelop> (tile), rig.get<DropBox> (slot));
        EXPECT_EQ (rig.helpText(), "Warning: can not bind a graph or macro to itself.");
        EXPECT_EQ (rig.shared().helpType, 2);

        rig.mouse.release();
        EXPECT_EQ (rig.getParameter (slot), -1.0f);
    }
}

TEST (Binding, UnbindingResetsASlotUnlessItIsBoundAgain)
{
    for (const auto& ids : { filterInletIds.knob (0), BindableIds::forGraphRate ("G_0") })
    {
        EditorRig rig ({ { ids.source (0), 1 }, { ids.amount (0), 0.75 } });
        // Reads 1 while the middle point of the curve drawn below exists, and less once the curve
        // is reset.
        const auto middleNode = ids.curve (0) + "P02_.Act";
        auto& slot = rig.get<DropBox> (ids.source (0));
        rig.drawCurve (ids.curve (0), { { 0, 1, 0.5f }, { 0.5f, 0, 0.5f }, { 1, 1, 0.5f } });

        // The slot is unbound and bound again before any messages are pumped. The pump then gives
        // a reset time to happen, and the drag from 0.75 to 0.85 shows that the amount was kept.
        rig.set ({ { ids.source (0), -1 }, { ids.source (0), 2 } });
        pump (100);
        rig.mouse.drag (slot, centreOf (slot), { 100, 0 });
        EXPECT_NEAR (rig.getParameter (ids.amount (0)), 0.85f, 0.001f);
        EXPECT_EQ (rig.getParameter (middleNode), 1.0f);

        rig.mouse.doubleClick (slot, centreOf (slot));
        EXPECT_EQ (rig.getParameter (ids.source (0)), -1.0f);
        // The source changes at once but the reset follows later. The amount is read without a
        // further wait, so it must be back at 0.5 by the time the curve is.
        EXPECT_TRUE (pumpUntil ([&] { return rig.getParameter (middleNode) < 1.0f; }));
        EXPECT_EQ (rig.getParameter (ids.amount (0)), 0.5f);
    }
}

TEST (Binding, CtrlClickOpensTheCurveOfABoundSlotAlsoInAReopenedEditor)
{
    EditorRig rig;

    // Returns the callout, or null if none opened. The knob's timer callback runs by hand between
    // the click and the look-up, so no waiting is needed.
    const auto ctrlClick = [&]
    {
        rig.mouse.ctrlClick (rig.get<DropBox> (cutoffSource));
        rig.get<BindableComponent> (filterCutoff).timerCallback();
        return juce::Component::getCurrentlyModalComponent();
    };

    EXPECT_EQ (ctrlClick(), nullptr);
    rig.setParameter (cutoffSource, 0);

    // Closing the editor first makes each round work on one opened after the slot was bound.
    for (int opening = 0; opening < 2; ++opening)
    {
        rig.closeEditor();
        pump (50);

        auto* callout = ctrlClick();
        // An ASSERT, because the next line dereferences the callout.
        ASSERT_NE (callout, nullptr);
        EXPECT_EQ (find<MiniBezierGraphComponent> (*callout).getBounds().toString(), "0 33 300 297");
    }
}

TEST (Binding, ATogglesLightFollowsItsShapedSource)
{
    Rig rig ({ { "I0_C0_ID.R.B01", 12 } });
    BindableButtonComponent toggle (phaserInletIds.toggle (0), rig.getProcessor().getParameterTree(), rig.shared());

    const auto isLitAt = [&] (float source)
    {
        rig.shared().macroValues[0] = source;
        toggle.timerCallback();
        return toggle.isLitByModulation();
    };

    EXPECT_TRUE (isLitAt (0.9f));
    EXPECT_FALSE (isLitAt (0.4f));

    // A y of 0 is the top of the curve, so this one peaks at a source of 0.5. That swaps the
    // results: 0.4 now lights the toggle and 0.9 no longer does.
    rig.drawCurve ("MG.I0_C0_ID.R.B01.G.", { { 0, 1, 0.5f }, { 0.5f, 0, 0.5f }, { 1, 1, 0.5f } });
    EXPECT_FALSE (isLitAt (0.9f));
    EXPECT_TRUE (isLitAt (0.4f));

    rig.setParameter ("I0_C0_ID.R.B01", -1);
    EXPECT_FALSE (isLitAt (0.4f));
}

TEST (RateSlider, SpellsOutTheRate)
{
    const juce::String note = "  (Shift + right click on slider to change playback mode.)";
    const struct
    {
        double mode, rate;
        juce::String text;
    } cases[] { { 0, 0, "8" + note }, { 0, 0.35, "1" + note }, { 1, 0.6, "1/4." + note }, { 2, 1, "1/64 T" + note } };

    EditorRig rig;
    // The pointer enters once and then rests, so the help text has to follow the parameters by
    // itself.
    rig.mouse.moveTo (rig.get<BindableComponent> ("G_0BGC.RATE"));

    for (const auto& c : cases)
    {
        rig.set ({ { "G_0G.RTE", c.mode }, { "G_0BGC.RATE", c.rate } });
        EXPECT_EQ (rig.helpText(), c.text);
    }
}

TEST (RateSlider, AFreeRateTellsTheFrequencyThatPlaysAtTheTempo)
{
    // A free rate r makes 0.05 + 4.95 r^4 cycles a quarter note, and every cycle lasts 0.0125 of a quarter note longer.
    const struct
    {
        double bpm, rate;
        const char* text;
    } cases[] {
        { 120, 0.5, "0.715536Hz" }, // 1 / 0.359375 + 0.0125 = 2.79511 quarter notes, at 2 a second
        { 90, 1, "7.05882Hz" },     // 0.2 + 0.0125 = 0.2125 quarter notes, at 1.5 a second
        { 120, 0, "0.0999375Hz" },  // 20 + 0.0125 quarter notes
    };

    for (const auto& c : cases)
    {
        EditorRig rig ({ { "G_0BGC.TMPLCK", 0 }, { "G_0BGC.RATE", c.rate } });
        rig.transport.bpm = c.bpm;
        rig.settle();
        rig.mouse.moveTo (rig.get<BindableComponent> ("G_0BGC.RATE"));
        EXPECT_EQ (rig.helpText(), c.text);

        // One second of blocks, counting the cycles of the graph's phase. The phase shows a block late, so the
        // blocks before are as long as the counted ones.
        rig.runBlocks (2, 400);
        auto cycles = 0.0;

        for (int block = 0; block < 120; ++block)
        {
            const float before = rig.shared().graphPhases[0];
            rig.runBlocks (1, 400);
            // Adding 1 before the remainder handles the wrap: from 0.95 to 0.02 counts as 0.07.
            // This holds while a block is shorter than a cycle, and at 7.06 Hz a block of 1/120 s
            // advances the phase by about 0.06.
            cycles += std::fmod (rig.shared().graphPhases[0] - before + 1.0f, 1.0f);
        }

        // The number is parsed from the help text, so the text and the sound are held to the same
        // rate.
        EXPECT_NEAR (cycles, juce::String (c.text).getDoubleValue(), 1.0e-4) << c.text;
    }
}

TEST (RateSlider, ShiftRightClickChoosesTheModeAndLeavesTheRate)
{
    EditorRig rig;
    rig.mouse.hold (Modifiers::shiftModifier);
    rig.mouse.moveTo (rig.get<BindableComponent> ("G_0BGC.RATE"));
    rig.mouse.press (Modifiers::rightButtonModifier);
    rig.mouse.release();
    // Ends the menu as if its item 3 had been chosen, which sets mode 2. A result of 0 would mean
    // a dismissed menu.
    waitForModal()->exitModalState (3);

    EXPECT_TRUE (pumpUntil ([&] { return rig.getParameter ("G_0G.RTE") > 1.5f; }));
    EXPECT_EQ (rig.getParameter ("G_0BGC.RATE"), 0.4f);
}

TEST (MacroBar, ALabelIsSavedWithPresetsAndDisturbsNoParameter)
{
    EditorRig rig;
    auto& label = find<juce::Label> (rig.get<MacroSlider> ("MR_13"));
    // Holds a letter outside ASCII and characters that XML reserves, which must survive saving and
    // loading.
    const auto name = juce::String::fromUTF8 ("W\xc3\xa4rme & <Luft>");
    const auto fresh = rig.getState();

    rig.setParameter (masterVolume, -12);
    rig.mouse.doubleClick (label, centreOf (label));
    ASSERT_TRUE (label.isBeingEdited());
    label.getCurrentTextEditor()->setText (name);
    // False keeps the typed text instead of discarding it.
    label.hideEditor (false);
    EXPECT_NEAR (rig.getParameter (masterVolume), -12.0f, 0.001f);

    rig.getProcessor().getPresetManager().savePreset ("Named.vrl");
    // Going back to the state from before the edit proves that the name comes from the preset and
    // not from what was left in the label.
    rig.setState (fresh);
    EXPECT_TRUE (pumpUntil ([&] { return label.getText() == "Macro 2"; }));
    rig.getProcessor().getPresetManager().loadPreset ("Named");
    EXPECT_TRUE (pumpUntil ([&] { return label.getText() == name; }));
}

TEST (TileRack, APressThatSlipsLessThanADragSelectsTheGraph)
{
    EditorRig rig;
    const struct
    {
        const char* tile;
        Position slip;
        // The order of the cases matters: the last is a drag of 12 pixels, which selects nothing,
        // so it still finds the 1 chosen by the case before. The slips of 2.2 and 3 pixels count
        // as clicks.
        float selection;
    } cases[] { { "G_2", { 2, 1 }, 2 }, { "G_1", { 0, -3 }, 1 }, { "G_3", { 0, 12 }, 1 } };

    for (const auto& c : cases)
    {
        auto& tile = rig.get<Envelop> (c.tile);
        rig.mouse.drag (tile, centreOf (tile), c.slip);
        EXPECT_EQ (rig.getParameter ("G.SCT"), c.selection) << c.tile;
        EXPECT_EQ (juce::DragAndDropContainer::findParentDragContainerFor (&tile)->isDragAndDropActive(),
                   c.slip.getDistanceFromOrigin() > 4.0f);
    }
}
