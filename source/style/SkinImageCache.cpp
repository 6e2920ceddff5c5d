#include "style/SkinImageCache.h"

namespace Corvanta
{
// Halving first keeps thin lines, which a single large step would skip.
static juce::Image scaleSmoothly (juce::Image image, int width, int height)
{
    while (image.getWidth() > 3 * width && image.getHeight() > 3 * height)
        image = image.rescaled (image.getWidth() / 2, image.getHeight() / 2, juce::Graphics::highResamplingQuality);

    return image.rescaled (width, height, juce::Graphics::highResamplingQuality);
}

juce::Image SkinImageCache::get (const juce::String& path, int width, int height)
{
    // One image is drawn at a few sizes at once; more than that are left over from resizing the window.
    constexpr size_t maxSizes = 3;

    // Not juce::File, whose times are whole seconds on some systems.
    const std::filesystem::path file (std::u8string (path.toRawUTF8(), path.toRawUTF8() + path.getNumBytesAsUTF8()));
    std::error_code error;
    const auto writeTime = std::filesystem::last_write_time (file, error);
    const auto fileSize = std::filesystem::file_size (file, error);

    if (error)
        return {};

    auto& entry = entries[path];

    if (entry.writeTime != writeTime || entry.fileSize != fileSize)
        entry = { writeTime, fileSize, juce::ImageFileFormat::loadFrom (juce::File (path)), {} };

    if (! entry.original.isValid())
        return {};

    const std::pair size (width, height);

    if (! entry.scaled.contains (size))
    {
        if (entry.scaled.size() == maxSizes)
            entry.scaled.clear();

        entry.scaled[size] = scaleSmoothly (entry.original, width, height);
    }

    return entry.scaled[size];
}

void drawSkinImage (juce::Graphics& g, const juce::String& path, juce::Rectangle<int> area)
{
    const auto pixels = (area.toFloat() * g.getInternalContext().getPhysicalPixelScaleFactor()).toNearestInt();

    if (path.isEmpty() || pixels.isEmpty())
        return;

    const auto image = juce::SharedResourcePointer<SkinImageCache>()->get (path, pixels.getWidth(), pixels.getHeight());

    const juce::Graphics::ScopedSaveState state (g);
    g.setOpacity (1.0f);
    g.drawImage (image, area.toFloat(), juce::RectanglePlacement::stretchToFit);
}
} // namespace Corvanta
