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

    /** Lays the bar out over the whole of these bounds, but shows only what lies above the cut. */
    void setBoundsCutAt (juce::Rectangle<int> bounds, int cutY)
    {
        layoutHeight = bounds.getHeight();
        setBounds (bounds.withBottom (std::max (bounds.getY(), std::min (bounds.getBottom(), cutY))));
        resized();
    }

    void paint (juce::Graphics& g) override { drawSkinImage (g, imagePath, getLayoutBounds()); }
    void resized() override { helpBar.setBounds (getLayoutBounds()); }

private:
    juce::Rectangle<int> getLayoutBounds() const { return getLocalBounds().withHeight (layoutHeight); }

    const juce::String imagePath;
    HelpComponent helpBar;
    int layoutHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FooterContainerComponent)
};
} // namespace Corvanta
