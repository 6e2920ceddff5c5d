#include "presets/PresetLibrary.h"

#include "definitions/ProductFolders.h"

namespace Corvanta
{
namespace
{
juce::StringArray sorted (juce::StringArray names)
{
    names.sortNatural();
    return names;
}

juce::StringArray folderNamesIn (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& child : folder.findChildFiles (juce::File::findDirectories, false))
        names.add (child.getFileName());

    return names;
}

// Without the "./", a name that begins with "~" would be taken for somebody's home folder.
juce::File categoryFolder (const juce::File& parent, const juce::String& category)
{
    return parent.getChildFile ("./" + category);
}
} // namespace

PresetLibrary::PresetLibrary (const juce::String& folderName, const juce::String& extension, LooseOrder order)
    : userPresetFolder (ProductFolders::user().getChildFile (folderName)),
      factoryPresetFolder (ProductFolders::factory().getChildFile (folderName)),
      presetExtension (extension),
      looseOrder (order)
{
    userPresetFolder.createDirectory();
    factoryPresetFolder.createDirectory();
}

juce::StringArray PresetLibrary::getCategoryNames() const
{
    auto names = folderNamesIn (userPresetFolder);
    names.addArray (folderNamesIn (factoryPresetFolder));
    return sorted (names);
}

juce::StringArray PresetLibrary::getCategoryPresetNames (const juce::String& category) const
{
    const auto own = categoryFolder (userPresetFolder, category);
    return sorted (presetNamesIn (own.isDirectory() ? own : categoryFolder (factoryPresetFolder, category)));
}

juce::StringArray PresetLibrary::getLoosePresetNames() const
{
    const auto names = presetNamesIn (userPresetFolder);
    return looseOrder == LooseOrder::sorted ? sorted (names) : names;
}

juce::StringArray PresetLibrary::getAllPresetNames() const
{
    juce::StringArray names;

    for (const auto& category : getCategoryNames())
        names.addArray (getCategoryPresetNames (category));

    names.addArray (getLoosePresetNames());
    return names;
}

juce::StringArray PresetLibrary::getFactoryCategoryNames() const
{
    return sorted (folderNamesIn (factoryPresetFolder));
}

juce::StringArray PresetLibrary::getFactoryPresetNames() const
{
    juce::StringArray names;

    for (const auto& category : getFactoryCategoryNames())
        names.addArray (sorted (presetNamesIn (categoryFolder (factoryPresetFolder, category))));

    return names;
}

juce::File PresetLibrary::findPreset (const juce::String& name) const
{
    for (const auto& folder : { userPresetFolder, factoryPresetFolder })
    {
        const auto files = findPresetFiles (folder, true);

        // Exact case first, so that "Bass" and "bass" can both be reached where the file system allows both.
        for (const auto& file : files)
            if (file.getFileNameWithoutExtension() == name)
                return file;

        for (const auto& file : files)
            if (file.getFileNameWithoutExtension().equalsIgnoreCase (name))
                return file;
    }

    return {};
}

juce::Array<juce::File> PresetLibrary::findPresetFiles (const juce::File& folder, bool recursive) const
{
    auto files = folder.findChildFiles (juce::File::findFiles, recursive, "*", juce::File::FollowSymlinks::noCycles);
    files.removeIf ([this] (const auto& file) { return ! file.hasFileExtension (presetExtension); });
    return files;
}

juce::StringArray PresetLibrary::presetNamesIn (const juce::File& folder) const
{
    juce::StringArray names;

    for (const auto& file : findPresetFiles (folder, false))
        names.add (file.getFileNameWithoutExtension());

    return names;
}

int stepThroughPresets (const juce::StringArray& names, const juce::String& current, bool forwards,
                        const std::function<bool (const juce::String&)>& load)
{
    const auto count = names.size();
    auto index = names.indexOf (current);

    for (int attempt = 0; attempt < count; ++attempt)
    {
        index = forwards ? (index + 1) % count : (index > 0 ? index : count) - 1;

        if (load (names[index]))
            return index;
    }

    return -1;
}
} // namespace Corvanta
