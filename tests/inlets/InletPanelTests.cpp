/*
 * Drives the filter and phaser panels in an open editor and checks what they show for each type:
 * which knobs, under which captions, with which help text and which curve. Types are changed by
 * mouse, by key, by a host's thread and by loading a state, and the panels have to follow each
 * time. For the curves, the tests set the knobs, call the viewer's timer callback themselves and
 * read the computed points, so they need not wait for a frame. The last test renders with and
 * without an editor to show that looking does not change the sound.
 */
#include "support/EditorRig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
/** The captions of the knobs that are shown, in slot order. */
juce::String shownKnobs (EditorRig& rig, const InletIds& inlet)
{
    juce::StringArray captions;

    for (size_t i = 0; i < numInletKnobs; ++i)
        if (auto& knob = rig.get<BindableComponent> (inlet.knob (i).value()); knob.isVisible())
            captions.add (knob.getCaption());

    return captions.joinIntoString (" ");
}

/** The x of the first point of the curve that lies lowest. */
float findDeepest (const InletViewer::Curve& curve, float leftOf)
{
    // On screen y grows downwards, so the lowest point has the largest y. Points at or beyond
    // leftOf count as 0, the top edge, and so lose to any point below it. The curve must not be
    // empty.
    return std::ranges::max_element (curve, {}, [=] (auto point) { return point.x < leftOf ? point.y : 0.0f; })->x;
}
} // namespace

TEST (InletPanels, StepThroughEveryTypeAndWrapRound)
{
    const struct
    {
        InletIds ids;
        juce::String prefix;
        // One digit for each type, in order: how many knobs it shows. The length is the number of
        // types, so the filter's 50 digits stand for types 0 to 49, and digit 7 says that type 7
        // shows 4 knobs.
        std::string_view numKnobs;
    } inlets[] { { filterInletIds, "FLT", "45555554555555666666544556565565666666666666666666" },
                 { phaserInletIds, "FLNG", "5555555555555566665555556666556666" } };

    EditorRig rig ({ { filterType, 0 }, { phaserType, 0 } });

    for (const auto& [ids, prefix, numKnobs] : inlets)
    {
        const auto count = (int) numKnobs.size();
        auto &previous = rig.get<juce::Button> (prefix + ".UP.BTN"),
             &next = rig.get<juce::Button> (prefix + ".DWN.BTN");

        // Begins at type 0 and clicks once for each type, so the last step comes back to 0: for
        // the filter, 50 % 50.
        for (int step = 1; step <= count; ++step)
        {
            const auto type = step % count;
            rig.mouse.click (next);

            ASSERT_EQ (juce::roundToInt (rig.getParameter (ids.type())), type);
            // Counts words, so this holds only while every caption is a single word.
            EXPECT_EQ (juce::StringArray::fromTokens (shownKnobs (rig, ids), false).size(),
                       numKnobs[(size_t) type] - '0')
                << prefix << type;
        }

        rig.mouse.click (previous);
        EXPECT_EQ (juce::roundToInt (rig.getParameter (ids.type())), count - 1);

        // With shift held, the key has to do nothing. Had it gone back one type, the down key
        // would only return to the last type instead of wrapping round to 0.
        previous.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::upKey, Modifiers::shiftModifier, 0));
        previous.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey));
        EXPECT_EQ (rig.getParameter (ids.type()), 0.0f);
    }
}

TEST (InletPanels, FollowTheProjectAndTheHost)
{
    // This "LP 12" is the multimode one, which shares its name with the second type.
    EditorRig rig ({ { filterType, 27 }, { phaserType, 24 } });
    // About four thirds of the default size, so captions and mouse positions have to hold in a
    // scaled editor too.
    rig.editor().setSize (980, 605);

    EXPECT_EQ (shownKnobs (rig, filterInletIds), "Cutoff Res. Pan Gain Amount Mix");
    EXPECT_EQ (shownKnobs (rig, phaserInletIds), "Length Feed. Pan Gain Res. Mix");
    rig.mouse.moveTo (rig.get<juce::ComboBox> (filterType));
    EXPECT_TRUE (rig.helpText().startsWith ("LP12 is a multimode lowpass-peak filter"));

    // The thread has ended before the check, but the panel catches up only when the message loop
    // gets a turn.
    std::thread ([&] { rig.setParameter (filterType, 23); }).join();
    EXPECT_TRUE (pumpUntil ([&] { return shownKnobs (rig, filterInletIds) == "Cutoff Range Pan Gain Mix"; }));

    // The state names the filter's type alone. The phaser's captions change as well, because a
    // parameter that a state leaves out does not keep its old value.
    rig.setState (chunkOf ("<valuetree><PARAM id='I1_C0_FLT.SLCT' value='7'/></valuetree>"));
    EXPECT_EQ (shownKnobs (rig, filterInletIds), "Cutoff Pan Gain Mix");
    EXPECT_EQ (shownKnobs (rig, phaserInletIds), "Cutoff Feed. Pan Gain Mix");
}

TEST (InletPanels, KnobsPostTheirValues)
{
    const struct
    {
        const char* typeId;
        int type;
        const char* knob;
        double value;
        const char* text;
    } cases[] {
        { filterType, 1, filterCutoff, 1, "21000Hz cutoff." },
        { filterType, 1, filterResonance, 0.5, "50% resonance." },
        { filterType, 23, filterResonance, 0, "5250 Hz bandwidth range." },
        { filterType, 14, filterExtra, 0.5, "6 dB gain." },
        { filterType, 17, filterExtra, 1, "-12 dB shelf." },
        { filterType, 36, filterExtra, 0, "11550Hz " },
        { filterType, 49, filterExtra, 0.25, "25%" },
        { phaserType, 10, phaserCutoff, 0, "20hz cutoff." },
        { phaserType, 22, phaserCutoff, 1, "30ms of line offset." },
        { phaserType, 33, phaserCutoff, 0.5, "15ms of line offset." },
        { phaserType, 0, phaserFeedback, 1, "95% feedback." },
    };

    EditorRig rig;

    for (const auto& c : cases)
    {
        // The type comes first, as it decides what a knob's value means: the same knob reads as a
        // gain for type 14 and as a shelf for type 17. The value is set with the mouse already
        // over the knob, so the help text has to follow the change.
        rig.set ({ { c.typeId, c.type } });
        rig.mouse.moveTo (rig.get<BindableSliderComponent> (c.knob).knob);
        rig.set ({ { c.knob, c.value } });
        EXPECT_EQ (rig.helpText(), c.text);
    }
}

TEST (Viewers, FollowTheCutoffAndItsModulation)
{
    EditorRig rig ({ { filterType, InletFLTRDefinitions::notch },
                     { filterCutoff, 0.25 },
                     { cutoffSource, 12 },
                     { cutoffAmount, 1 },
                     { phaserType, 0 },
                     { phaserFeedback, 1 },
                     { "I0_C0_ID.L.S01", 12 },
                     { "I0_C0_AMT.L.S01", 0.75 } });
    auto &filter = rig.get<InletViewer> ("FLT.VEWR"), &phaser = rig.get<InletViewer> ("FLNG.VEWR");
    const auto width = (float) filter.getWidth();

    for (const auto macro : { 0.0f, 0.4f })
    {
        // Both cutoffs are bound to source 12, which reads this value. An amount of 1 adds all of
        // it to the filter's cutoff, and one of 0.75 adds half of it to the phaser's.
        rig.shared().macroValues[0] = macro;
        filter.timerCallback();
        phaser.timerCallback();

        // The notch is expected at 0.275 of the width without modulation and at 0.715 with the
        // macro at 0.4.
        EXPECT_NEAR (findDeepest (filter.computeCurve (0), width), 1.1f * (0.25f + macro) * width, 2.0f);

        // This one's axis runs from 50 Hz, and labels each bin with about half its frequency.
        const auto peak = std::ranges::min (phaser.computeCurve (0), {}, &Position::y).x;
        // Without modulation this is about 328 Hz, which puts the peak at 0.41 of the width. With
        // the macro at 0.4 it is about 1260 Hz, at 0.69.
        const auto labelled = 20.0f + 0.476f * 20.0f * std::pow (1050.0f, 0.5f + 0.5f * macro);
        EXPECT_NEAR (peak, 1.3f * width * std::log (labelled / 50.0f) / std::log (420.0f), 10.0f);
    }
}

TEST (Viewers, StayFiniteWithTheKnobsAtTheirEnds)
{
    EditorRig rig;

    for (const auto& [ids, viewerId, numTypes] :
         { std::tuple (filterInletIds, "FLT.VEWR", 50), { phaserInletIds, "FLNG.VEWR", 34 } })
    {
        auto& viewer = rig.get<InletViewer> (viewerId);

        // Four passes for each type: the cutoff changes with every pass and the other knobs with
        // every second one, so all four pairs of ends occur. Pass 6, for one, is type 1 with the
        // cutoff at 0 and the others at 1.
        for (int i = 0; i < 4 * numTypes; ++i)
        {
            for (size_t knob = 0; knob < numInletKnobs; ++knob)
                rig.setParameter (ids.knob (knob).value(), (knob == cutoffKnob ? i : i / 2) % 2);

            rig.setParameter (ids.type(), i / 4);
            viewer.timerCallback();

            const auto curve = viewer.computeCurve (i % 2);
            // An empty curve would pass the next check, as all_of() is true for no points.
            ASSERT_GT (curve.size(), 100u);
            ASSERT_TRUE (std::ranges::all_of (curve, &Position::isFinite)) << viewerId << i / 4;
        }
    }
}

TEST (Viewers, LeaveTheAudioAndTheSettingsAlone)
{
    // Builds a new rig each time, so nothing carries over from one rendering to the other and the
    // open editor is the only difference.
    const auto renderWith = [] (bool editorOpen)
    {
        Rig rig ({ { phaserType, 30 }, { cutoffSource, 0 }, { cutoffAmount, 0.25 }, { "I1_C0_M..B01", 1 } });
        rig.drawCurve ("G_0", { { 0, 1, 0.5f }, { 1, 0, 0.25f } });
        rig.drawCurve (cutoffCurve, { { 0, 1, 0.5f }, { 1, 0, 0.75f } });

        if (editorOpen)
            rig.openEditor();

        rig.settle();
        // Gives the viewers' timers time to run before the setting is read and the audio is
        // rendered. Both cases wait alike.
        pump (200);
        EXPECT_EQ (rig.getParameter ("I1_C0_M..B01"), 1.0f);
        return rig.render (noise (0.5f, 24000));
    };

    EXPECT_TRUE (renderWith (true) == renderWith (false));
}
