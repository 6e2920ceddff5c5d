#pragma once

#include <juce_graphics/juce_graphics.h>

#include <filesystem>
#include <map>

namespace Corvanta
{
/** Keeps the skin's images decoded and scaled between paints, for as long as any editor is open.
    A file that is added, changed or removed shows at the next paint all the same.
*/
class SkinImageCache
{
public:
    /** The file's image at this size in physical pixels; invalid if there is none. */
    juce::Image get (const juce::String& path, int width, int height);

private:
    struct Entry
    {
        std::filesystem::file_time_type writeTime;
        std::uintmax_t fileSize = 0;
        juce::Image original;
        std::map<std::pair<int, int>, juce::Image> scaled;
    };

    std::map<juce::String, Entry> entries;
};

/** Draws the image file stretched over the area. An empty path or an unreadable file draws nothing. */
void drawSkinImage (juce::Graphics&, const juce::String& path, juce::Rectangle<int> area);
} // namespace Corvanta
