/*
 * Checks presets on disk, first through the preset manager and then through the editor's two kinds
 * of preset bar and their save dialog. Files are put into the user and factory folders, a rig is
 * opened on them, and the shown name, selected id and one parameter tell which file was loaded.
 * Many files share a name on purpose, since an entry is known by its category as well. Menus and
 * dialogs answer asynchronously, so the editor tests pump messages before they look.
 */
#include "editor/HelpComponent.h"
#include "support/PresetFiles.h"

#include <sys/resource.h>

#include <csignal>

using namespace Corvanta;
using namespace Corvanta::Testing;

// Parameters at their defaults are left out of the file, such as the 1 and 1 of G_2's third point.
// Loading must therefore reset what the file does not mention: the values changed after the save
// would otherwise survive. The name is found without regard to case but kept in the file's own
// spelling, also through a saved state.
TEST (Presets, ComeBackFromAPrunedFile)
{
    Rig rig ({ { filterType, 27 }, { masterVolume, -6 }, { cutoffSource, 12 } });
    rig.drawCurve ("G_2", { { 0, 0.25f, 0.5f }, { 0.98f, 0.5f, 0.125f }, { 1, 1, 0.75f } });
    rig.getProcessor().saveEditorSize (980, 605);

    auto& manager = rig.getProcessor().getPresetManager();
    const auto saved = rig.getAllValues();
    manager.savePreset ("Bass, deep.vrl");

    const auto text = userFile ("PluginPresets/Bass, deep.vrl").loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<valuetree>\r\n"
                                  "  <PARAM id=\"A.HDR.VLM\" value=\""));
    EXPECT_TRUE (text.endsWith ("/>\r\n</valuetree>\r\n"));
    EXPECT_TRUE (text.contains ("G_2P01_.X"));

    for (const auto* pruned : { "lastSize", "preset_state", "G_2P02_.X", "G_2P02_.Y", "G_2P03_.Act" })
        EXPECT_FALSE (text.contains (pruned)) << pruned;

    rig.set ({ { filterType, 1 }, { "G_2P02_.X", 0.3 }, { "G_2P03_.Act", 1 } });
    ASSERT_TRUE (manager.loadPreset ("BASS, DEEP"));
    EXPECT_EQ (rig.getAllValues(), saved);

    Rig reopened;
    reopened.setState (rig.getState());
    EXPECT_EQ (reopened.getProcessor().getPresetManager().getCurrentPresetName(), "Bass, deep");
}

TEST (Presets, AreListedByCategoryAndTheUsersWin)
{
    for (const auto* path : { "Vol.2/Pad 10.vrl", "Vol.2/pad 9.vrl", "Vol.2/PAD 9.vrl", "Keys/Hidden.vrl", "Unlisted.vrl",
                              "~x/Twin.vrl" })
        put (factoryFile (juce::String ("PluginPresets/") + path), presetWithCutoff (0.25f));

    for (const auto* path : { "Keys/Twin.vrl", "Loose.one.VRL", "Notes.txt", "b.vrl", "a.vrl", "Zed.vrl", "A.vrl", "c.vrl",
                              "B2.vrl", "b10.vrl" })
        put (userFile (juce::String ("PluginPresets/") + path), presetWithCutoff (0.5f));

    Rig rig;
    auto& manager = rig.getProcessor().getPresetManager();

    // The user's "Keys" hides the factory folder of that name: both entries list the user's
    // "Twin", and "Hidden" does not appear. Factory files outside a folder are not listed, while
    // the user's come last.
    EXPECT_EQ (manager.getCategoryNames().joinIntoString ("|"), "~x|Keys|Keys|Vol.2");
    // Numbers sort by value, so 9 comes before 10 and B2 before b10. Names that differ in case
    // alone are all kept, capitals first.
    EXPECT_EQ (namesOf (manager.getAllPresets()).joinIntoString ("|"),
               "Twin|Twin|Twin|PAD 9|pad 9|Pad 10|A|a|b|B2|b10|c|Loose.one|Zed");

    EXPECT_FALSE (manager.loadPreset ("Tw*"));
    // The first "Twin" in the list is a factory preset with 0.25, but a lookup by name prefers the
    // user's, with 0.5. The name is taken literally, so the "*" above matches nothing.
    EXPECT_TRUE (manager.loadPreset ("Twin"));
    EXPECT_EQ (rig.getParameter (filterCutoff), 0.5f);
}

TEST (Presets, ARefusedOrFailedSaveWarnsAndChangesNothing)
{
    put (factoryFile ("PluginPresets/Vol.2/Pad.vrl"), presetWithCutoff (0.25f));
    userFile ("PluginPresets/Folder.vrl").createDirectory();

    Rig rig;
    auto& manager = rig.getProcessor().getPresetManager();
    manager.savePreset ("Pads.vrl");

    // The three ways to fail: a factory preset's name in another case, a folder that does not
    // exist, and a directory that already has the file's name.
    for (const auto& [path, warning] : { std::pair ("PAD.vrl", "Warning: can not save over factory presets."),
                                         { "Missing/Lead.vrl", "Warning: could not save the preset." },
                                         { "Folder.vrl", "Warning: could not save the preset." } })
    {
        rig.shared().helpType = 0;
        manager.savePreset (path);

        EXPECT_EQ (rig.shared().helpText, warning);
        EXPECT_EQ (rig.shared().helpType, 2);
        EXPECT_EQ (manager.getCurrentPresetName(), "Pads");
        // An empty category stands for the files directly in the user's folder.
        EXPECT_EQ (namesOf (manager.getCategoryPresets ({})).joinIntoString ("|"), "Pads");
    }
}

TEST (Presets, AFullDiskLeavesTheOldFile)
{
    const auto file = userFile ("PluginPresets/Lead.vrl");
    put (file, presetWithCutoff (0.25f));
    Rig rig;

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Files may grow to 1000 bytes, which makes a longer write fail partway as a full disk would.
    // The hard limit stays, so the soft one can be raised again afterwards.
    const rlimit tight { 1000, usual.rlim_max };

    // Going over the limit raises this signal, which by default ends the process. Ignored, it
    // leaves the write to fail with an error.
    std::signal (SIGXFSZ, SIG_IGN);
    setrlimit (RLIMIT_FSIZE, &tight);
    rig.getProcessor().getPresetManager().savePreset (file.getFullPathName());
    const auto graphSaveWarning = rig.getProcessor().getGraphPresetStore (0).saveGraphPreset (file);
    setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_EQ (rig.shared().helpText, "Warning: could not save the preset.");
    EXPECT_EQ (graphSaveWarning, "Warning: could not save the preset.");
    EXPECT_EQ (file.loadFileAsString(), presetWithCutoff (0.25f));
    // No half-written temporary file may be left next to the old preset.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}

// There is no room to add anything to such a name, so a save that goes through a temporary file
// cannot name it by extending the target's name.
TEST (Presets, SaveUnderTheLongestNamesThatTheFileSystemTakes)
{
    // With ".grph", 254 and 255 of the 255 bytes that a name may have: 83 characters of three bytes, 250 of one.
    for (const auto& name : { juce::String::repeatedString (juce::CharPointer_UTF8 ("\xe9\x9f\xb3"), 83),
                              juce::String::repeatedString ("n", 250) })
    {
        Rig rig;
        auto& manager = rig.getProcessor().getPresetManager();
        auto& store = rig.getProcessor().getGraphPresetStore (0);

        manager.savePreset (name + ".vrl");
        EXPECT_EQ (store.saveGraphPreset (userFile ("GraphPresets/" + name + ".grph")), "");

        EXPECT_EQ (rig.shared().helpText, "");
        EXPECT_EQ (namesOf (manager.getAllPresets()), juce::StringArray (name));
        EXPECT_EQ (namesOf (store.getAllPresets()), juce::StringArray (name));
        EXPECT_TRUE (manager.loadPreset (name));
        EXPECT_TRUE (store.loadGraphPresetFile (store.findPreset (name)));

        // The next pass expects its own name to be the only one listed.
        userFile ("PluginPresets/" + name + ".vrl").deleteFile();
        userFile ("GraphPresets/" + name + ".grph").deleteFile();
    }
}

TEST (PresetBar, StepsRoundPastBadFilesAndLoadsFromItsMenu)
{
    put (factoryFile ("PluginPresets/All/A.vrl"), presetWithCutoff (0.25f));
    put (factoryFile ("PluginPresets/All/B.vrl"), juce::String::repeatedString ("<valuetree>", 200000));
    put (factoryFile ("PluginPresets/All/C.vrl"), presetWithCutoff (0.5f));

    EditorRig rig;
    auto& box = rig.get<juce::ComboBox> ("PRST.ID.LST");

    // With nothing loaded, "previous" goes to the last entry, C, and "next" from there wraps round
    // to A. Both directions then step over B, whose deep nesting makes it fail to load.
    for (const auto& [button, name] :
         { std::pair ("PRST.ID.PRV", "C"), { "PRST.ID.NXT", "A" }, { "PRST.ID.NXT", "C" }, { "PRST.ID.PRV", "A" } })
    {
        rig.mouse.click (rig.get<juce::Button> (button));
        EXPECT_EQ (box.getText(), name);
        EXPECT_EQ (rig.getParameter (filterCutoff), box.getText() == "A" ? 0.25f : 0.5f);
    }

    // Item 2 is B, which cannot be loaded, so the box goes back to A.
    for (const auto& [item, name] : { std::pair (2, "A"), { 3, "C" } })
    {
        rig.mouse.click (box);
        waitForModal()->exitModalState (item);
        pump (100);
        EXPECT_EQ (box.getText(), name);
    }

    EXPECT_EQ (rig.getParameter (filterCutoff), 0.5f);
    EXPECT_EQ (rig.getProcessor().getSavedEditorHeight(), 454) << "a preset must not lose the window's size";
}

TEST (PresetBar, SavesUnderANameWithoutItsExtension)
{
    EditorRig rig;
    // ".Heavy" must not be taken for an extension: the file gets ".vrl" added and the box shows
    // the full name.
    saveThroughDialog (rig, "PRST.ID.SVE", "Bass.Heavy");

    EXPECT_TRUE (userFile ("PluginPresets/Bass.Heavy.vrl").existsAsFile());
    EXPECT_EQ (rig.get<juce::ComboBox> ("PRST.ID.LST").getText(), "Bass.Heavy");
}

// The project is captured at 0.25 before "Last" is saved with 0.5. Opening the editor on the
// restored project must not load that preset over it; the wait gives any delayed callback time to
// do so.
TEST (PresetBar, OpeningTheEditorLoadsNothing)
{
    Rig rig ({ { filterCutoff, 0.25 } });
    const auto project = rig.getState();

    rig.setParameter (filterCutoff, 0.5);
    rig.getProcessor().getPresetManager().savePreset ("Last.vrl");
    rig.setState (project);
    rig.openEditor();
    pump (200);

    EXPECT_EQ (rig.getParameter (filterCutoff), 0.25f);
}

namespace
{
/** The two bars work alike: their controls' ids differ in a prefix, and their files in the folder and contents. */
struct PresetBarKind
{
    juce::String ids, folder, extension;
    // Makes the text of a file that sets the parameter below to the given value.
    std::function<juce::String (float)> file;
    juce::String parameter;

    /** The parameter that mirrors the place of the entry shown, which only the graph bars have. */
    juce::String index;
};

const PresetBarKind presetBarKinds[] {
    { "PRST.ID.", "PluginPresets/", ".vrl", presetWithCutoff, filterCutoff, {} },
    { "G_0GRPH.PRST.ID.", "GraphPresets/", ".grph",
      [] (float y) { return graphPresetWith (R"(["P00_", [0, )" + juce::String (y) + ", 0.5, 1]]"); }, "G_0P00_.Y",
      "G_0BGC.PREST.SLCT" },
};

// Picks an entry as a user would: the click opens the menu, ending its modal state with an id
// counts as choosing that item, and the pump lets the box receive the result. Ids run from 1
// through all categories in order.
void choose (EditorRig& rig, juce::ComboBox& box, int id)
{
    rig.mouse.click (box);
    waitForModal()->exitModalState (id);
    pump (100);
}
} // namespace

// All three entries read "Pad", so the text cannot tell them apart, but the id and the value can:
// A has 0.25, B 0.5 and the loose file 0.75. Stepping starts from id 2, the last one chosen, and
// wraps at both ends: 3, 1, 3, 2.
TEST (PresetBar, EachEntryOfOneNameLoadsItsOwnFileAndStepsFromIt)
{
    for (const auto& kind : presetBarKinds)
    {
        put (userFile (kind.folder + "A/Pad" + kind.extension), kind.file (0.25f));
        put (factoryFile (kind.folder + "B/Pad" + kind.extension), kind.file (0.5f));
        put (userFile (kind.folder + "Pad" + kind.extension), kind.file (0.75f));

        EditorRig rig;
        auto& box = rig.get<juce::ComboBox> (kind.ids + "LST");
        const float values[] { 0.25f, 0.5f, 0.75f };

        const auto shows = [&] (int id)
        {
            EXPECT_EQ (box.getSelectedId(), id) << kind.ids;
            EXPECT_EQ (rig.getParameter (kind.parameter), values[id - 1]) << kind.ids << id;
        };

        for (const auto id : { 3, 1, 2 })
        {
            choose (rig, box, id);
            shows (id);
        }

        for (const auto& [button, id] : { std::pair ("NXT", 3), { "NXT", 1 }, { "PRV", 3 }, { "PRV", 2 } })
        {
            rig.mouse.click (rig.get<juce::Button> (kind.ids + button));
            shows (id);
        }
    }
}

namespace
{
/** "Category: name, name | ..." as the box's menu lists its sub-menus. */
juce::String listOf (juce::ComboBox& box)
{
    juce::StringArray categories;

    // Items are numbered across the sub-menus, but the root holds only categories, so each of its
    // items must have a sub-menu.
    for (juce::PopupMenu::MenuItemIterator category (*box.getRootMenu()); category.next();)
    {
        juce::StringArray names;

        for (juce::PopupMenu::MenuItemIterator item (*category.getItem().subMenu); item.next();)
            names.add (item.getItem().text);

        categories.add (category.getItem().text + ": " + names.joinIntoString (", "));
    }

    return categories.joinIntoString (" | ");
}
} // namespace

// The menu is rebuilt from disk when it opens. C and D now take ids 1 and 2, so B, loaded as 2,
// must be marked as 3, and its mirrored index becomes 2. Categories without files are listed but
// use up no id. Choosing id 1 then has to load C, by the new numbering.
TEST (PresetBar, ItsMenuListsWhatIsOnDiskWhenItOpens)
{
    for (const auto& kind : presetBarKinds)
    {
        put (userFile (kind.folder + "Old/A" + kind.extension), kind.file (0.25f));
        put (userFile (kind.folder + "Old/B" + kind.extension), kind.file (0.5f));

        EditorRig rig;
        auto& box = rig.get<juce::ComboBox> (kind.ids + "LST");
        choose (rig, box, 2);

        // Meanwhile, in a file manager. B moves from the second entry to the third.
        userFile (kind.folder + "Old/A" + kind.extension).deleteFile();
        put (userFile (kind.folder + "New/C" + kind.extension), kind.file (0.75f));
        put (userFile (kind.folder + "New/D" + kind.extension), kind.file (1.0f));
        userFile (kind.folder + "Empty").createDirectory();

        rig.mouse.click (box);
        auto* menu = waitForModal();
        EXPECT_EQ (listOf (box), "Empty:  | New: C, D | Old: B | Misc.: ") << kind.ids;
        EXPECT_EQ (box.getSelectedId(), 3) << kind.ids << " marks the preset that is loaded";
        EXPECT_EQ (box.getText(), "B") << kind.ids;

        if (kind.index.isNotEmpty())
        {
            EXPECT_EQ (rig.getParameter (kind.index), 2.0f);
        }

        menu->exitModalState (1);
        pump (100);
        EXPECT_EQ (box.getText(), "C") << kind.ids;
        EXPECT_EQ (rig.getParameter (kind.parameter), 0.75f) << kind.ids;
    }
}

TEST (PresetBar, ChoosingThePresetThatItShowsLoadsItAgain)
{
    for (const auto& kind : presetBarKinds)
    {
        put (userFile (kind.folder + "Lead" + kind.extension), kind.file (0.25f));
        put (userFile (kind.folder + "Pad" + kind.extension), kind.file (0.5f));

        EditorRig rig;
        auto& box = rig.get<juce::ComboBox> (kind.ids + "LST");
        choose (rig, box, 2);
        rig.setParameter (kind.parameter, 0.75);

        // A combo box reports no change when its selected id is set again, so loading must not
        // depend on that. The value edited to 0.75 has to return to the file's 0.5.
        choose (rig, box, 2);
        EXPECT_EQ (rig.getParameter (kind.parameter), 0.5f) << kind.ids;
        EXPECT_EQ (box.getSelectedId(), 2) << kind.ids;
        EXPECT_EQ (box.getText(), "Pad") << kind.ids;
    }
}

// Once Keys/Pad is deleted, Strings/Pad moves up to id 1 and has the same name. Matching by name
// or by old id would mark it wrongly, so the box keeps the text "Pad" but selects nothing, and the
// parameter keeps its value. When the file returns, its entry is marked again.
TEST (PresetBar, GoesOnNamingTheLoadedPresetWhenItsFileHasGone)
{
    for (const auto& kind : presetBarKinds)
    {
        const auto pad = userFile (kind.folder + "Keys/Pad" + kind.extension);
        put (pad, kind.file (0.25f));
        put (userFile (kind.folder + "Strings/Pad" + kind.extension), kind.file (0.5f));
        put (userFile (kind.folder + "Lead" + kind.extension), kind.file (0.75f));

        EditorRig rig;
        // Looked up each time, because the editor, and the box with it, is replaced further down.
        const auto box = [&]() -> juce::ComboBox& { return rig.get<juce::ComboBox> (kind.ids + "LST"); };
        // A result of 0 means that the menu was dismissed without a choice, so nothing may be
        // loaded.
        const auto openAndClose = [&]
        {
            rig.mouse.click (box());
            waitForModal()->exitModalState (0);
            pump (100);
        };

        EXPECT_EQ (box().getText(), "") << kind.ids << " shows the look's default until a preset is loaded";
        choose (rig, box(), 1);
        pad.deleteFile();

        // The other file of that name is not the one that was loaded.
        openAndClose();
        EXPECT_EQ (listOf (box()), "Keys:  | Strings: Pad | Misc.: Lead") << kind.ids;
        EXPECT_EQ (box().getSelectedId(), 0) << kind.ids << " marks nothing";
        EXPECT_EQ (box().getText(), "Pad") << kind.ids;
        EXPECT_EQ (rig.getParameter (kind.parameter), 0.25f) << kind.ids;

        if (kind.index.isNotEmpty())
        {
            EXPECT_EQ (rig.getParameter (kind.index), 10000.0f) << "the default, that of no preset";
        }

        // The plug-in's preset is a part of the project, which may be opened once its file has gone.
        if (kind.index.isEmpty())
        {
            rig.closeEditor();
            rig.openEditor();
            pump (50);
            EXPECT_EQ (box().getSelectedId(), 0);
            EXPECT_EQ (box().getText(), "Pad");
        }

        // Back from the bin.
        put (pad, kind.file (0.25f));
        openAndClose();
        EXPECT_EQ (box().getSelectedId(), 1) << kind.ids;
        EXPECT_EQ (box().getText(), "Pad") << kind.ids;

        if (kind.index.isNotEmpty())
        {
            EXPECT_EQ (rig.getParameter (kind.index), 0.0f);
        }
    }
}

TEST (PresetBar, AReopenedProjectStepsFromThePresetThatItShows)
{
    put (userFile ("PluginPresets/A/Pad.vrl"), presetWithCutoff (0.25f));
    put (factoryFile ("PluginPresets/B/Pad.vrl"), presetWithCutoff (0.5f));
    put (userFile ("PluginPresets/C.vrl"), presetWithCutoff (0.75f));

    Rig rig;
    rig.getProcessor().getPresetManager().loadPresetFile (factoryFile ("PluginPresets/B/Pad.vrl"));
    const auto project = rig.getState();

    // A project saved before presets were told apart by their category knows only the name.
    const auto xml = juce::String::fromUTF8 ((const char*) project.getData() + 8, (int) project.getSize() - 8);
    EXPECT_TRUE (xml.contains (" CurrentCategory=\"B\""));
    const auto olderProject = chunkOf (xml.replace (" CurrentCategory=\"B\"", ""));

    // With its category the project shows B/Pad, id 2, and steps on to C with 0.75. Without it the
    // name alone leads to A/Pad, id 1, from which the next is B/Pad with 0.5.
    for (const auto& [state, shown, next] : { std::tuple (project, 2, 0.75f), { olderProject, 1, 0.5f } })
    {
        EditorRig reopened;
        // The editor is closed first, so the new one has to work out its entry from the restored
        // state.
        reopened.closeEditor();
        reopened.setState (state);
        reopened.openEditor();
        pump (50);

        auto& box = reopened.get<juce::ComboBox> ("PRST.ID.LST");
        EXPECT_EQ (box.getSelectedId(), shown);

        reopened.mouse.click (reopened.get<juce::Button> ("PRST.ID.NXT"));
        EXPECT_EQ (box.getSelectedId(), shown + 1);
        EXPECT_EQ (reopened.getParameter (filterCutoff), next);
    }
}

TEST (SaveDialog, AsksBeforeReplacingAFile)
{
    for (const auto& kind : presetBarKinds)
    {
        const auto file = userFile (kind.folder + "Pad" + kind.extension);
        put (file, kind.file (0.25f));

        EditorRig rig;
        const auto save = kind.ids + "SVE";

        // Both spellings lead to the same file, so each must raise the question.
        for (const auto& typed : { juce::String ("Pad"), "Pad" + kind.extension })
        {
            auto& dialog = openSaveDialog (rig, save);
            enterName (dialog, typed);
            clickButton (rig, dialog, "Save");
            clickButton (rig, waitForPrompt(), "Cancel");
            pump (100);
            EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr) << typed;
            EXPECT_EQ (file.loadFileAsString(), kind.file (0.25f)) << typed;
            // A cancelled save leaves no trace: no current preset, nothing selected and the file
            // untouched.
            EXPECT_EQ (rig.getProcessor().getPresetManager().getCurrentPresetName(), "");
            EXPECT_EQ (rig.get<juce::ComboBox> (kind.ids + "LST").getSelectedId(), 0) << typed;
        }

        // Closing the editor under the question takes the question away, and saves nothing.
        auto& asked = openSaveDialog (rig, save);
        enterName (asked, "Pad");
        clickButton (rig, asked, "Save");
        waitForPrompt();
        rig.closeEditor();
        pump (100);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_EQ (file.loadFileAsString(), kind.file (0.25f));
        rig.openEditor();

        auto& dialog = openSaveDialog (rig, save);
        enterName (dialog, "Pad");
        clickButton (rig, dialog, "Save");
        clickButton (rig, waitForPrompt(), "Replace");
        pump (100);

        // The save writes the rig's own values, which differ from the 0.25 that was put there.
        EXPECT_NE (file.loadFileAsString(), kind.file (0.25f)) << kind.ids;
        EXPECT_EQ (rig.get<juce::ComboBox> (kind.ids + "LST").getText(), "Pad") << kind.ids;
    }
}

TEST (SaveDialog, TakesTheKeysWhereThereIsNoNativeOne)
{
    EditorRig rig;

    for (const auto& kind : presetBarKinds)
    {
        const auto file = userFile (kind.folder + "Typed" + kind.extension);
        auto& box = rig.get<juce::ComboBox> (kind.ids + "LST");
        const auto shown = box.getText();

        // Escape in the name field cancels, as the Cancel button does.
        typeThenPress (openSaveDialog (rig, kind.ids + "SVE"), "Typed", juce::KeyPress::escapeKey);
        pump (100);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr) << kind.ids;
        EXPECT_FALSE (file.exists()) << kind.ids;
        EXPECT_EQ (box.getText(), shown) << kind.ids;

        // Without a key given, typeThenPress confirms the dialog, so this time the file is
        // written.
        typeThenPress (openSaveDialog (rig, kind.ids + "SVE"), "Typed");
        pump (100);
        EXPECT_TRUE (file.existsAsFile()) << kind.ids;
        EXPECT_EQ (box.getText(), "Typed") << kind.ids;
    }
}

TEST (SaveDialog, ARefusalStaysInTheHelpBarWhileThePointerStaysOnTheButton)
{
    for (const auto& kind : presetBarKinds)
    {
        put (factoryFile (kind.folder + "Shapes/High" + kind.extension), kind.file (0.25f));

        EditorRig rig;
        auto& helpLine = find<juce::Label> (rig.get<HelpComponent>());

        // "High" matches a factory preset, so the save is refused. The pointer still rests on the
        // save button, whose own help text must not replace the red warning during the second that
        // follows.
        typeThenPress (openSaveDialog (rig, kind.ids + "SVE"), "High");
        pump (1000);
        EXPECT_EQ (helpLine.getText(), "Warning: can not save over factory presets.") << kind.ids;
        EXPECT_EQ (helpLine.findColour (juce::Label::textColourId), juce::Colours::red) << kind.ids;

        // Moving to another control ends the warning: that button's help appears, in black again.
        rig.mouse.moveTo (rig.get<juce::Button> (kind.ids + "NXT"));
        pump (200);
        EXPECT_EQ (helpLine.getText(), kind.ids == "PRST.ID." ? "Selects the next preset." : "Scroll to next LFO preset.");
        EXPECT_EQ (helpLine.findColour (juce::Label::textColourId), juce::Colours::black) << kind.ids;
    }
}
