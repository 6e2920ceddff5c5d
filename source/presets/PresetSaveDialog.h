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

    /** The callback gets a file with the library's extension, and is not called if the user cancels. */
    void launch (std::function<void (const juce::File&)> onChosen)
    {
        if (std::exchange (isOpen, true))
            return;

        // Built on demand: on Linux the first chooser starts processes to look for a native dialog.
        presetChooser.emplace ("Please enter the name of the preset to save", library.userPresetFolder,
                               "*." + library.presetExtension);

        presetChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                                    [this, callback = std::move (onChosen)] (const juce::FileChooser& chooser)
                                    {
                                        isOpen = false;

                                        if (chooser.getResult() != juce::File())
                                            callback (withExtension (chooser.getResult()));
                                    });
    }

private:
    // Appended, not replaced: "Bass.Heavy" is a name.
    juce::File withExtension (const juce::File& file) const
    {
        const auto& extension = library.presetExtension;
        return file.hasFileExtension (extension) ? file : juce::File (file.getFullPathName() + "." + extension);
    }

    const PresetLibrary& library;
    std::optional<juce::FileChooser> presetChooser;
    bool isOpen = false;
};
} // namespace Corvanta
