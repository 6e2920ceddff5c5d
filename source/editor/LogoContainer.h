/*
 * Paints the title image over a charcoal fill, and puts the plug-in's version in the help text
 * when the pointer enters.
 */
#pragma once

#include "style/HintedComponent.h"
#include "style/SillyColors.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** The title image, whose hint is the version. */
class LogoContainer : public HintedComponent
{
public:
    LogoContainer (SharedProcessorState& state, const AssetPaths& assets)
        : HintedComponent (state),
          imagePath (assets[UIAssetTable::title])
    {
    }

    void paint (juce::Graphics& g) override
    {
        // The fill comes first, so charcoal shows wherever the image does not cover.
        g.fillAll (SillyColors::charcoal);
        drawSkinImage (g, imagePath, getLocalBounds());
    }

    // The two literals are joined at compile time, so the macro must be a string literal.
    void mouseEnter (const juce::MouseEvent&) override { setHelpText ("Version " JucePlugin_VersionString); }

private:
    const juce::String imagePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LogoContainer)
};
} // namespace Corvanta
