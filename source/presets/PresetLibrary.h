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
    enum class LooseOrder
    {
        asListed,
        sorted
    };

    static constexpr auto saveFailedWarning = "Warning: could not save the preset.";

    /** Creates both folders if they are missing. */
    PresetLibrary (const juce::String& folderName, const juce::String& extension, LooseOrder);

    /** A category that both folders have is listed twice. */
    juce::StringArray getCategoryNames() const;

    /** A user category hides the factory category of the same name. */
    juce::StringArray getCategoryPresetNames (const juce::String& category) const;

    /** The presets directly in the user folder. */
    juce::StringArray getLoosePresetNames() const;

    /** Every preset, in the order of the menu. */
    juce::StringArray getAllPresetNames() const;

    juce::StringArray getFactoryCategoryNames() const;
    juce::StringArray getFactoryPresetNames() const;

    /** Searches the user folder, then the factory folder, ignoring case. Gives File() if there is none. */
    juce::File findPreset (const juce::String& name) const;

    const juce::File userPresetFolder, factoryPresetFolder;
    const juce::String presetExtension;

private:
    juce::Array<juce::File> findPresetFiles (const juce::File& folder, bool recursive) const;
    juce::StringArray presetNamesIn (const juce::File& folder) const;

    const LooseOrder looseOrder;
};

/** Tries the names before or after the current one in turn, wrapping round, until one loads.
    Returns its index, or -1.
*/
int stepThroughPresets (const juce::StringArray& names, const juce::String& current, bool forwards,
                        const std::function<bool (const juce::String&)>& load);
} // namespace Corvanta
