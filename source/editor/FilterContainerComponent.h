#pragma once

#include "inlets/InletPanel.h"

namespace Corvanta
{
/** The left column: the two inlets, from top to bottom in the order that the audio passes them. */
class FilterContainerComponent : public juce::Component
{
public:
    FilterContainerComponent (ParameterTree& tree, SharedProcessorState& state, const AssetPaths& assets)
        : phaserPanel (tree, state, assets),
          filterPanel (tree, state, assets)
    {
        addAndMakeVisible (phaserPanel);
        addAndMakeVisible (filterPanel);
    }

    void resized() override
    {
        const auto half = getLocalBounds().withHeight (getHeight() / 2);

        phaserPanel.setBounds (half);
        filterPanel.setBounds (half.withY (half.getBottom()));
    }

private:
    PhaserComponent phaserPanel;
    FilterComponent filterPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterContainerComponent)
};
} // namespace Corvanta
