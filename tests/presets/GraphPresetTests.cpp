/*
 * Saves and loads single graphs as preset files, first through the graph's store and then through
 * the bar in the editor. A file holds one row per point, without the graph's own prefix, so what
 * one graph saves another can load. A load either applies the whole file or leaves every parameter
 * as it was. The bar mirrors the place of its entry in a parameter that counts from 0, while the
 * box's ids count from 1.
 */
#include "support/PresetFiles.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

TEST (GraphPresets, AreWrittenInTheirFormatAlsoAfterAPrunedPreset)
{
    // A pruned preset leaves out parameters at their defaults, yet the graph file must still list
    // all 50 points. A row holds x, y, bend and whether the point is active. An empty string from
    // saveGraphPreset means success, and the lookup of "ramp" ignores case.
    Rig rig;
    rig.drawCurve ("G_1", { { 0, 0.25f, 0.5f }, { 1, 1, 1 } });
    rig.getProcessor().getPresetManager().savePreset ("Pruned.vrl");
    rig.getProcessor().getPresetManager().loadPreset ("Pruned");

    const auto file = userFile ("GraphPresets/Ramp.grph");
    ASSERT_EQ (rig.getProcessor().getGraphPresetStore (1).saveGraphPreset (file), "");

    juce::String expected = R"([  ["P00_", ["0.0", "0.25", "0.5", "1.0" ]],  ["P01_", ["1.0", "1.0", "1.0", "1.0" ]])";

    for (int i = 2; i < 50; ++i)
        expected += juce::String::formatted (R"(,  ["P%02d_", ["1.0", "1.0", "1.0", "0.0" ]])", i);

    EXPECT_EQ (file.loadFileAsString(), expected + "]");

    auto& store = rig.getProcessor().getGraphPresetStore (3);
    ASSERT_TRUE (store.loadGraphPresetFile (store.findPreset ("ramp")));
    EXPECT_EQ (rig.getParameter ("G_3P00_.Y"), 0.25f);
    EXPECT_EQ (rig.getParameter ("G_3P01_.Act"), 1.0f);
}

TEST (GraphPresets, AFileThatIsUnsoundAnywhereIsIgnoredWhole)
{
    Rig rig;
    auto& store = rig.getProcessor().getGraphPresetStore (1);
    const auto before = rig.getAllValues();
    // Numbers may be written bare or quoted. This row comes before each bad one, so a loader that
    // applied rows as it read them would be caught by the comparison with the values from before.
    const juce::String good = R"(["P07_", [0.5, "0.25", 0, 1]])";

    const auto load = [&] (const juce::String& text)
    {
        put (userFile ("GraphPresets/Test.grph"), text);
        return store.loadGraphPresetFile (userFile ("GraphPresets/Test.grph"));
    };

    for (const auto* bad :
         { R"(["P00_", [0, 0, "nan", 1]])", R"(["P00_", [0, 0, "0.5x", 1]])", R"(["P00_", [0, 0, 1e999, 1]])",
           R"(["P00_", [0, 0, [0], 1]])", R"(["P00_", [0, 0, 0]])", R"([0, [0, 0, 0, 0]])", "null" })
        EXPECT_FALSE (load (graphPresetWith (good + ", " + bad))) << bad;

    EXPECT_FALSE (load ("[" + good + "]"));
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    EXPECT_FALSE (load (juce::String::repeatedString ("[", 200000) + juce::String::repeatedString ("]", 200000)));
    EXPECT_EQ (rig.getAllValues(), before);

    // An unknown row is skipped, not refused. Simply joined to this graph's prefix, "G_1" +
    // "0P00_" would name point 0 of graph 10, so the comparison covers all values.
    EXPECT_TRUE (load (graphPresetWith (R"(["0P00_", [0, 0, 0, 1]])")));
    EXPECT_EQ (rig.getAllValues(), before);

    EXPECT_TRUE (load (graphPresetWith (good)));
    EXPECT_EQ (rig.getParameter ("G_1P07_.X"), 0.5f);
    EXPECT_EQ (rig.getParameter ("G_1P07_.Y"), 0.25f);
}

TEST (GraphPresetBar, SavesStepsAndMirrorsTheIndex)
{
    put (factoryFile ("GraphPresets/Shapes/High.grph"), graphPresetWith (R"(["P00_", [0, 0, 0.5, 1]])"));

    EditorRig rig;
    saveThroughDialog (rig, "G_0GRPH.PRST.ID.SVE", "Flat");
    EXPECT_EQ (rig.getParameter ("G_0BGC.PREST.SLCT"), 1.0f);
    EXPECT_EQ (rig.get<juce::ComboBox> ("G_3GRPH.PRST.ID.LST").getItemText (1), "Flat");

    // "Flat" is the last of two entries, so the next one wraps round to "High", whose y is 0.
    // "Flat" was saved from an untouched graph, with y at 0.5.
    rig.mouse.click (rig.get<juce::Button> ("G_0GRPH.PRST.ID.NXT"));
    EXPECT_EQ (rig.getParameter ("G_0BGC.PREST.SLCT"), 0.0f);
    EXPECT_EQ (rig.getParameter ("G_0P00_.Y"), 0.0f);

    rig.mouse.click (rig.get<juce::Button> ("G_0GRPH.PRST.ID.PRV"));
    EXPECT_EQ (rig.getParameter ("G_0P00_.Y"), 0.5f);

    rig.get<juce::ComboBox> ("G_0GRPH.PRST.ID.LST").setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (rig.getParameter ("G_0P00_.Y"), 0.0f);
}

TEST (GraphPresetBar, RefusesToSaveOverAFactoryPreset)
{
    const auto factory = factoryFile ("GraphPresets/Shapes/High.grph");
    const auto high = graphPresetWith (R"(["P00_", [0, 0, 0.5, 1]])");
    put (factory, high);

    EditorRig rig;
    auto& store = rig.getProcessor().getGraphPresetStore (0);
    const auto index = rig.getParameter ("G_0BGC.PREST.SLCT");

    // Typed as a whole path, the name of a file that is there: the dialog asks first.
    for (const auto& [typed, asked] : { std::pair (factory.getFullPathName(), true), { "HIGH", false } })
    {
        // Cleared in each pass, so that the 2 below comes from this save. "HIGH" names no file in
        // the user's folder, so nothing is asked, but it still matches the factory name without
        // regard to case.
        rig.shared().helpType = 0;
        auto& dialog = openSaveDialog (rig, "G_0GRPH.PRST.ID.SVE");
        enterName (dialog, typed);
        clickButton (rig, dialog, "Save");

        if (asked)
            clickButton (rig, waitForPrompt(), "Replace");

        pump (100);

        EXPECT_EQ (rig.helpText(), "Warning: can not save over factory presets.") << typed;
        EXPECT_EQ (rig.shared().helpType, 2);
        EXPECT_EQ (factory.loadFileAsString(), high);
        EXPECT_EQ (namesOf (store.getAllPresets()), juce::StringArray ("High"));
        EXPECT_EQ (rig.get<juce::ComboBox> ("G_0GRPH.PRST.ID.LST").getSelectedId(), 0) << typed;
        EXPECT_EQ (rig.getParameter ("G_0BGC.PREST.SLCT"), index);
    }
}
