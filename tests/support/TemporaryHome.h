#pragma once

#include "definitions/ProductFolders.h"

namespace Corvanta::Testing
{
/** Points HOME at an empty folder for as long as it lives, so that nobody's presets or skin are touched. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TemporaryHome() { folder.deleteRecursively(); }

private:
    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("quorl-" + juce::Uuid().toString());
};

inline juce::File homeFile (const juce::String& path)
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (path);
}

inline juce::File resourceFile (const juce::String& path)
{
    return juce::File (QUORL_SOURCE_DIR).getChildFile ("resources").getChildFile (path);
}

inline void installSkin()
{
    resourceFile ("skin").copyDirectoryTo (ProductFolders::factory().getChildFile ("Skin/images"));
}
} // namespace Corvanta::Testing
