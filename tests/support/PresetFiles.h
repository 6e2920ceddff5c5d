#pragma once

#include "support/EditorRig.h"

namespace Corvanta::Testing
{
inline juce::File userFile (const juce::String& path)
{
    return homeFile ("Music/Varlo/Quorl/" + path);
}

inline juce::File factoryFile (const juce::String& path)
{
    return homeFile ("Documents/Varlo/Quorl/" + path);
}

inline void put (const juce::File& file, const juce::String& text)
{
    file.create();
    file.replaceWithText (text);
}

/** A preset that sets nothing but the filter's cutoff. */
inline juce::String presetWithCutoff (float cutoff)
{
    return "<valuetree><PARAM id='I1_C0_M..S01' value='" + juce::String (cutoff) + "'/></valuetree>";
}

/** A graph preset of 40 entries: this one, and after it entries that name nothing. */
inline juce::String graphPresetWith (const juce::String& entry)
{
    return "[" + entry + juce::String::repeatedString (R"(, ["", [1, 1, 1, 0]])", 39) + "]";
}

/** Clicks a save button and returns JUCE's own dialog, which it opens if it finds no other on the PATH. */
inline juce::FileChooserDialogBox& openSaveDialog (EditorRig& rig, const juce::String& buttonId)
{
    const juce::String path = getenv ("PATH");
    setenv ("PATH", "", 1);
    rig.mouse.click (rig.get<juce::Button> (buttonId));
    setenv ("PATH", path.toRawUTF8(), 1);

    return dynamic_cast<juce::FileChooserDialogBox&> (*waitForModal());
}

inline void saveThroughDialog (EditorRig& rig, const juce::String& buttonId, const juce::String& name)
{
    auto& dialog = openSaveDialog (rig, buttonId);
    find<juce::FileBrowserComponent> (dialog).setFileName (name);
    dialog.exitModalState (1);
    pump (100);
}
} // namespace Corvanta::Testing
