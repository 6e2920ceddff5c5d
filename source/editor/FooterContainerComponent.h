#pragma once

#include "editor/HelpComponent.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** The help bar on its skin image. */
class FooterContainerComponent : public juce::Component
{
public:
    FooterContainerComponent (const SharedProcessorState& state, const AssetPaths& assets)
        : imagePath (assets[UIAssetTable::footer]),
          helpBar (state)
    {
        addAndMakeVisible (helpBar);
        setBufferedToImage (true);
    }

    void paint (juce::Graphics& g) override { drawSkinImage (g, imagePath, getLocalBounds()); }
    void resized() override { helpBar.setBounds (getLocalBounds()); }

private:
    const juce::String imagePath;
    HelpComponent helpBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FooterContainerComponent)
};
} // namespace Corvanta
