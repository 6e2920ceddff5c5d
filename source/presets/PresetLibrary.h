#pragma once

#include <juce_core/juce_core.h>

namespace Corvanta
{
/** A user folder and a factory folder of preset files, each with one level of categories.
    Every call looks at the disk anew.
*/
class PresetLibrary
{
public:
    /** A preset as the menu lists it. The loose presets have the empty category. */
    struct Preset
    {
        /** Without a category any will do: older projects stored only the name. */
        bool is (const juce::String& name, const std::optional<juce::String>& inCategory) const
        {
            return file.getFileNameWithoutExtension() == name && inCategory.value_or (category) == category;
        }

        juce::String category;
        juce::File file;
    };

    static constexpr auto saveFailedWarning = "Warning: could not save the preset.";
    static constexpr auto factoryPresetWarning = "Warning: can not save over factory presets.";

    /** Creates both folders if they are missing. */
    PresetLibrary (const juce::String& folderName, const juce::String& extension);

    /** A category that both folders have is listed twice. */
    juce::StringArray getCategoryNames() const;

    /** A user category hides the factory category of the same name. The empty category holds the loose presets,
        those directly in the user folder.
    */
    juce::Array<juce::File> getCategoryPresets (const juce::String& category) const;

    /** Every preset, in the order of the menu. */
    std::vector<Preset> getAllPresets() const;

    juce::StringArray getFactoryCategoryNames() const;
    juce::StringArray getFactoryPresetNames() const;

    /** Searches the user folder, then the factory folder, ignoring case. Gives File() if there is none. */
    juce::File findPreset (const juce::String& name) const;

    /** The category under which the menu lists this file, if it lists it. */
    std::optional<juce::String> categoryOf (const juce::File&) const;

    /** Refuses the name of a factory preset. Gives the warning to show, or nothing once the file is written. */
    juce::String writePreset (const juce::File&, const juce::String& text) const;

    const juce::File userPresetFolder, factoryPresetFolder;
    const juce::String presetExtension;

private:
    juce::File folderOf (const juce::String& category) const;
    juce::Array<juce::File> findPresetFiles (const juce::File& folder, bool recursive) const;
    juce::Array<juce::File> presetsIn (const juce::File& folder) const;
};

/** The first of these presets that has the name, and the category if one is given; -1 if there is none.
    The preferred index wins where it matches, since a category that both folders have is listed twice.
*/
int indexOfPreset (const std::vector<PresetLibrary::Preset>&, const juce::String& name,
                   const std::optional<juce::String>& category, int preferred = -1);

/** From the one at an index (or from none, -1), tries the presets before or after in turn, wrapping round,
    until one loads. Returns its index, or -1.
*/
int stepThroughPresets (const std::vector<PresetLibrary::Preset>&, int from, bool forwards,
                        const std::function<bool (const juce::File&)>& load);
} // namespace Corvanta
