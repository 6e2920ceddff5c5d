/*
 * Finds, lists and writes preset files in two parallel folders, the user's and the factory's. The
 * listings for the menu go through folderOf(), which chooses between the two folders, and
 * presetsIn(), which sorts what is there. The two free functions at the end work on the list from
 * getAllPresets(), where a preset is known by its position. That order must therefore match the
 * one in which PresetMenu::fill() hands out its ids.
 */
#include "presets/PresetLibrary.h"

#include "definitions/ProductFolders.h"
#include "definitions/WriteFile.h"

namespace Corvanta
{
namespace
{
// Natural order ignoring case; exact case only between names that differ in nothing else,
// so that the order is the same whatever order the file system lists them in.
bool comesBefore (const juce::String& a, const juce::String& b)
{
    const auto order = a.compareNatural (b);
    // "Bass 2" comes before "Bass 10", as digits are compared as numbers. "Bass" and "bass" give 0
    // in the first comparison, and the second then puts the capital first.
    return order != 0 ? order < 0 : a.compare (b) < 0;
}

juce::StringArray sorted (juce::StringArray names)
{
    std::sort (names.begin(), names.end(), comesBefore);
    return names;
}

juce::StringArray namesOf (const juce::Array<juce::File>& files)
{
    juce::StringArray names;

    for (const auto& file : files)
        names.add (file.getFileNameWithoutExtension());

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

PresetLibrary::PresetLibrary (const juce::String& folderName, const juce::String& extension)
    : userPresetFolder (ProductFolders::user().getChildFile (folderName)),
      factoryPresetFolder (ProductFolders::factory().getChildFile (folderName)),
      presetExtension (extension)
{
    // While the user folder exists, folderOf() resolves the empty category to it and never to the
    // factory folder.
    userPresetFolder.createDirectory();
    factoryPresetFolder.createDirectory();
}

juce::StringArray PresetLibrary::getCategoryNames() const
{
    auto names = folderNamesIn (userPresetFolder);
    names.addArray (folderNamesIn (factoryPresetFolder));
    return sorted (names);
}

juce::Array<juce::File> PresetLibrary::getCategoryPresets (const juce::String& category) const
{
    return presetsIn (folderOf (category));
}

std::vector<PresetLibrary::Preset> PresetLibrary::getAllPresets() const
{
    std::vector<Preset> presets;

    auto categories = getCategoryNames();
    // Added after the sorting, so that the loose presets come last, as they do in the menu. Index
    // 0 here is item id 1 there, and PresetMenu::step() relies on that.
    categories.add ({});

    for (const auto& category : categories)
        for (const auto& file : getCategoryPresets (category))
            presets.push_back ({ category, file });

    return presets;
}

juce::StringArray PresetLibrary::getFactoryCategoryNames() const
{
    return sorted (folderNamesIn (factoryPresetFolder));
}

juce::StringArray PresetLibrary::getFactoryPresetNames() const
{
    juce::StringArray names;

    for (const auto& category : getFactoryCategoryNames())
        names.addArray (namesOf (presetsIn (categoryFolder (factoryPresetFolder, category))));

    return names;
}

// The folder counts for more than the case: asked for "Bass", a user's "bass" wins over a factory
// "Bass". The search goes into all subfolders, so it can also find files too deep for the menu to
// list.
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

// Guesses the category from the parent folder's name, then asks folderOf() whether the menu would
// really look there. A factory file in "Bass" gets nothing if the user has a "Bass" folder too,
// and so does a file in a folder nested inside a category.
std::optional<juce::String> PresetLibrary::categoryOf (const juce::File& file) const
{
    const auto folder = file.getParentDirectory();
    const auto category = folder == userPresetFolder ? juce::String() : folder.getFileName();

    if (folderOf (category) == folder)
        return category;

    return {};
}

juce::String PresetLibrary::writePreset (const juce::File& file, const juce::String& text) const
{
    // Only the bare name counts, wherever the file is to go. Since findPreset() searches the user
    // folder first, a user preset of that name would be found in place of the factory one.
    if (getFactoryPresetNames().contains (file.getFileNameWithoutExtension(), true))
        return factoryPresetWarning;

    return writeFile (file, text) ? juce::String() : saveFailedWarning;
}

juce::File PresetLibrary::folderOf (const juce::String& category) const
{
    // With the empty category the path is just "./", which is the parent folder itself.
    const auto own = categoryFolder (userPresetFolder, category);
    return own.isDirectory() ? own : categoryFolder (factoryPresetFolder, category);
}

juce::Array<juce::File> PresetLibrary::findPresetFiles (const juce::File& folder, bool recursive) const
{
    auto files = folder.findChildFiles (juce::File::findFiles, recursive, "*", juce::File::FollowSymlinks::noCycles);
    // The extension is compared without regard to case, so "A.VRL" is a preset as well as "A.vrl".
    files.removeIf ([this] (const auto& file) { return ! file.hasFileExtension (presetExtension); });
    return files;
}

juce::Array<juce::File> PresetLibrary::presetsIn (const juce::File& folder) const
{
    auto files = findPresetFiles (folder, false);
    // The file system promises no order, and item ids are positions, so two listings of the same
    // files must come out alike.
    std::sort (files.begin(), files.end(), [] (const auto& a, const auto& b)
               { return comesBefore (a.getFileNameWithoutExtension(), b.getFileNameWithoutExtension()); });
    return files;
}

int indexOfPreset (const std::vector<PresetLibrary::Preset>& presets, const juce::String& name,
                   const std::optional<juce::String>& category, int preferred)
{
    const auto matches = [&] (size_t index) { return index < presets.size() && presets[index].is (name, category); };

    // If "Bass" is listed twice, its preset matches at two positions. Trying the preferred one
    // first keeps the box on the second entry instead of jumping back to the first.
    if (preferred >= 0 && matches ((size_t) preferred))
        return preferred;

    for (size_t index = 0; index < presets.size(); ++index)
        if (matches (index))
            return (int) index;

    return -1;
}

int stepThroughPresets (const std::vector<PresetLibrary::Preset>& presets, int from, bool forwards,
                        const std::function<bool (const juce::File&)>& load)
{
    const auto count = (int) presets.size();
    auto index = from;

    for (int attempt = 0; attempt < count; ++attempt)
    {
        // With 3 presets, going forwards from 1 tries 2, 0, 1, so the starting one comes last.
        // From -1, forwards begins at 0 and backwards at 2. An empty list never enters the loop,
        // so there is no division by zero.
        index = forwards ? (index + 1) % count : (index > 0 ? index : count) - 1;

        if (load (presets[(size_t) index].file))
            return index;
    }

    return -1;
}
} // namespace Corvanta
