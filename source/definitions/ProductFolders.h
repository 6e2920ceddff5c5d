#pragma once

#include <juce_core/juce_core.h>

namespace Corvanta::ProductFolders
{
inline juce::File under (juce::File::SpecialLocationType location)
{
    return juce::File::getSpecialLocation (location).getChildFile ("Varlo").getChildFile ("Quorl");
}

/** Holds the factory presets and the skin. */
inline juce::File factory()
{
    return under (juce::File::userDocumentsDirectory);
}

/** Holds the user's own presets. */
inline juce::File user()
{
    return under (juce::File::userMusicDirectory);
}
} // namespace Corvanta::ProductFolders
