/*
 * Stacks the logo above the preset bar, dividing the height between them as 89 to 77 parts of 166.
 */
#pragma once

#include "editor/LogoContainer.h"
#include "presets/PresetsContainer.h"
#include "style/Proportions.h"

namespace Corvanta
{
/** The logo above the preset bar. */
class HeaderContainer : public juce::Component
{
public:
    HeaderContainer (Service::PresetManager& presetManager, ParameterTree& tree, SharedProcessorState& state,
                     const AssetPaths& assets)
        : logo (state, assets),
          presetsContainer (presetManager, tree, state, assets)
    {
        addAndMakeVisible (logo);
        addAndMakeVisible (presetsContainer);
        // The header is kept as an image, so a repaint need not draw all its children again unless
        // one has changed.
        setBufferedToImage (true);
    }

    void resized() override
    {
        const auto logoHeight = rounded (89.0f / 166.0f, getHeight());

        // The extra pixel lets the two overlap, so rounding leaves no gap. At a height of 166 the
        // logo covers 0 to 90 and the bar 89 to 166.
        logo.setBounds (0, 0, getWidth(), logoHeight + 1);
        presetsContainer.setBounds (0, logoHeight, getWidth(), rounded (77.0f / 166.0f, getHeight()));
    }

private:
    LogoContainer logo;
    PresetsContainer presetsContainer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderContainer)
};
} // namespace Corvanta
