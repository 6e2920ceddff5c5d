/*
 * Holds the four cells of the bar and one table that gives their order and widths. The cells are
 * members, and the table only refers to them.
 */
#pragma once

#include "editor/BezierGraphRateComponent.h"
#include "graph/BezierGraphPlaybackControlsComponent.h"
#include "graph/BezierGraphViewerControlsComponent.h"
#include "presets/BezierGraphPreset.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** The bar under a graph: its presets, view, rate and playback. */
class BezierGraphControlsComponent : public HintingPanel
{
public:
    BezierGraphControlsComponent (size_t graphIndex, GraphPresetStore&, ParameterTree&, SharedProcessorState&,
                                  const AssetPaths&);

    void paint (juce::Graphics&) override;
    void resized() override;

    // Public so that the enclosing panel can hand it out through getPresetBar().
    BezierGraphPreset presetBar;

private:
    struct Column
    {
        juce::Component& cell;
        float share;
    };

    const juce::String imagePath;
    BezierGraphViewerControlsComponent viewControls;
    BezierGraphRateComponent rateCell;
    BezierGraphPlaybackControlsComponent playbackControls;

    // Declared after the cells, so they are already constructed when the references bind to them.
    // The order is from left to right, and the shares must add up to 1 to fill the bar.
    const std::array<Column, 4> columns {
        { { presetBar, 0.1875f }, { viewControls, 0.125f }, { rateCell, 0.375f }, { playbackControls, 0.3125f } }
    };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphControlsComponent)
};
} // namespace Corvanta
