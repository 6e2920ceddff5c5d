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

inline juce::String nameOf (const juce::File& file)
{
    return file.getFileNameWithoutExtension();
}

inline juce::String nameOf (const PresetLibrary::Preset& preset)
{
    return nameOf (preset.file);
}

/** The names of these presets, in their order. */
template <typename Presets>
juce::StringArray namesOf (const Presets& presets)
{
    juce::StringArray names;

    for (const auto& preset : presets)
        names.add (nameOf (preset));

    return names;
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

/** Puts a name into the dialog's name field, and waits until the field has told the dialog, which may then save. */
inline void enterName (juce::FileChooserDialogBox& dialog, const juce::String& name)
{
    find<juce::FileBrowserComponent> (dialog).setFileName (name);
    pump (50);
}

/** Presses the visible button of this text in a dialog or a prompt, with the mouse. */
inline void clickButton (EditorRig& rig, juce::Component& window, const juce::String& text)
{
    const std::function<juce::Button*(juce::Component&)> buttonIn = [&] (juce::Component& parent) -> juce::Button*
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* button = dynamic_cast<juce::TextButton*> (child);
                button != nullptr && button->isVisible() && button->getButtonText() == text)
                return button;

            if (auto* button = buttonIn (*child))
                return button;
        }

        return nullptr;
    };

    auto* button = buttonIn (window);
    ASSERT_NE (button, nullptr) << text;
    rig.mouse.click (*button);
}

/** Types into whichever component of the window has the keyboard focus, then presses a key. */
inline void typeThenPress (juce::Component& window, const juce::String& text, int key = juce::KeyPress::returnKey)
{
    for (const auto character : text)
        window.getPeer()->handleKeyPress (juce::KeyPress ((int) character, 0, character));

    window.getPeer()->handleKeyPress (juce::KeyPress (key));
}

/** The question that a dialog asks before it replaces a file, once it is up. */
inline juce::AlertWindow& waitForPrompt()
{
    pumpUntil ([] { return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()) != nullptr; });

    if (auto* prompt = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()))
        return *prompt;

    throw std::logic_error ("no prompt");
}

inline void saveThroughDialog (EditorRig& rig, const juce::String& buttonId, const juce::String& name)
{
    auto& dialog = openSaveDialog (rig, buttonId);
    find<juce::FileBrowserComponent> (dialog).setFileName (name);
    dialog.exitModalState (1);
    pump (100);
}
} // namespace Corvanta::Testing
