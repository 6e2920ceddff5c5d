#pragma once

#include "style/SkinImageCache.h"

namespace Corvanta
{
/** The full path of each skin image by its key, ignoring case. A missing key gives an empty path. */
using AssetPaths = juce::StringPairArray;

/** Names the skin's images, which are read at run time from a folder of the user's. */
class UIAssetTable
{
public:
    static constexpr auto filterTitle = "kTheQuorlUIAsset_FilterTitle";
    static constexpr auto footer = "kTheQuorlUIAsset_Footer";
    static constexpr auto macroContainer = "kTheQuorlUIAsset_MacroContainer";
    static constexpr auto phaserTitle = "kTheQuorlUIAsset_PhaserTitle";
    static constexpr auto presetMenu = "kTheQuorlUIAsset_PresetMenu";
    static constexpr auto title = "kTheQuorlUIAsset_Title";
    static constexpr auto graphBody = "kUIAsset_GraphBody";
    static constexpr auto graphControls = "kUIAsset_GraphControls";
    static constexpr auto filterViewer = "kUIAsset_FilterViewer";
    static constexpr auto phaserContainer = "kUIAsset_PhaserContainer";
    static constexpr auto phaserViewer = "kUIAsset_PhaserViewer";
    static constexpr auto filterContainer = "kUIAsset_FilterContainer";
    static constexpr auto slider = "kUIAsset_Slider";
    static constexpr auto macroSlider = "kUIAsset_MacroSlider";
    static constexpr auto inletButtonContainer = "kUIAsset_InletButtonContainer";
    static constexpr auto inletCombobox = "kUIAsset_InletCombobox";

    UIAssetTable();

    const AssetPaths& getAssetPaths() const noexcept { return assetPaths; }

private:
    AssetPaths assetPaths;
    juce::SharedResourcePointer<SkinImageCache> keepsImagesCached;
};

/** The ground that the response viewers draw their curves on. */
void paintViewerGrid (juce::Graphics&, juce::Rectangle<int> area);
} // namespace Corvanta
