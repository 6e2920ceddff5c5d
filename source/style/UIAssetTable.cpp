/*
 * Maps each asset key to the full path of a PNG in the skin's folder, and paints the grid behind
 * the viewers. The paths are stored without a check that the files exist.
 */
#include "style/UIAssetTable.h"

#include "definitions/ProductFolders.h"
#include "style/SillyColors.h"

namespace Corvanta
{
UIAssetTable::UIAssetTable()
{
    const auto productFolder = ProductFolders::factory();
    const auto imagesFolder = productFolder.getChildFile ("Skin/images");
    productFolder.createDirectory();

    for (const juce::String key :
         { filterTitle, footer, macroContainer, phaserTitle, presetMenu, title, graphBody, graphControls, filterViewer,
           phaserContainer, phaserViewer, filterContainer, slider, macroSlider, inletButtonContainer, inletCombobox })
    {
        // The part up to the last underscore is dropped, so both key prefixes lead to one file
        // prefix: kUIAsset_Slider becomes TheQuorlUI_Slider.png.
        const auto fileName = "TheQuorlUI_" + key.fromLastOccurrenceOf ("_", false, false) + ".png";
        assetPaths.set (key, imagesFolder.getChildFile (fileName).getFullPathName());
    }
}

void paintViewerGrid (juce::Graphics& g, juce::Rectangle<int> area)
{
    constexpr int numLines = 50;
    constexpr auto thickness = 0.25f;
    const auto width = (float) area.getWidth(), height = (float) area.getHeight();

    g.fillAll (SillyColors::paper);
    g.setColour (juce::Colour (0xffc5c5c5));

    for (int i = 0; i < numLines; ++i)
    {
        // Lines sit at 0, 0.02 and so on to 0.98 of each side, so none is drawn at the far edges.
        const auto share = (float) i / (float) numLines;
        g.fillRect (0.0f, share * height - 0.5f * thickness, width, thickness);
        g.fillRect (share * width - 0.5f * thickness, 0.0f, thickness, height);
    }
}
} // namespace Corvanta
