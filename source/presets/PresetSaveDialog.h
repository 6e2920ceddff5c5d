#pragma once

#include "presets/PresetLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** Asks where to save a preset. Deleting it closes the dialog without a callback. */
class PresetSaveDialog
{
public:
    explicit PresetSaveDialog (const PresetLibrary& presets) : library (presets) {}

    /** The callback gets a file with the library's extension, and is not called if the user cancels,
        also not when asked whether to replace a file of that name.
    */
    void launch (std::function<void (const juce::File&)> onChosen)
    {
        if (std::exchange (isOpen, true))
            return;

        // Built on demand: on Linux the first chooser starts processes to look for a native dialog.
        presetChooser.emplace (title, library.userPresetFolder, "*." + library.presetExtension);

        presetChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                        | juce::FileBrowserComponent::warnAboutOverwriting,
                                    [this, callback = std::move (onChosen)] (const juce::FileChooser& chooser)
                                    {
                                        const auto chosen = chooser.getResult();
                                        const auto file = chosen != juce::File() ? withExtension (chosen) : chosen;

                                        // The chooser has asked about the name that it was given, if at all.
                                        if (chosen != file && file.exists())
                                            return askBeforeReplacing (file, callback);

                                        isOpen = false;

                                        if (file != juce::File())
                                            callback (file);
                                    });

        focusNameField();
    }

private:
    // Appended, not replaced: "Bass.Heavy" is a name.
    juce::File withExtension (const juce::File& file) const
    {
        const auto& extension = library.presetExtension;
        return file.hasFileExtension (extension) ? file : juce::File (file.getFullPathName() + "." + extension);
    }

    void askBeforeReplacing (const juce::File& file, const std::function<void (const juce::File&)>& callback)
    {
        // In the words of the framework's own dialog, which asks about a name typed with its extension.
        const auto options = juce::MessageBoxOptions::makeOptionsOkCancel (
            juce::MessageBoxIconType::WarningIcon, "File already exists",
            "There's already a file called: " + file.getFullPathName() + "\n\nAre you sure you want to overwrite it?",
            "Overwrite", "Cancel");

        prompt = juce::AlertWindow::showScopedAsync (options,
                                                     [this, file, callback] (int result)
                                                     {
                                                         isOpen = false;

                                                         if (result != 0)
                                                             callback (file);
                                                     });
    }

    // The framework's own dialog, where there is no native one, leaves the keyboard focus off its name field.
    void focusNameField() const
    {
        auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());

        if (dialog == nullptr || dialog->getName() != title)
            return;

        for (auto* browser : findChildren<juce::FileBrowserComponent> (*dialog))
            for (auto* nameField : findChildren<juce::TextEditor> (*browser))
                return nameField->grabKeyboardFocus();
    }

    template <typename Child>
    static juce::Array<Child*> findChildren (juce::Component& parent)
    {
        juce::Array<Child*> found;

        for (auto* child : parent.getChildren())
        {
            if (auto* wanted = dynamic_cast<Child*> (child))
                found.add (wanted);
            else
                found.addArray (findChildren<Child> (*child));
        }

        return found;
    }

    static constexpr auto title = "Please enter the name of the preset to save";

    const PresetLibrary& library;
    std::optional<juce::FileChooser> presetChooser;
    juce::ScopedMessageBox prompt;
    bool isOpen = false;
};
} // namespace Corvanta
