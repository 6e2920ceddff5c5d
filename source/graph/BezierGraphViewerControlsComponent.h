/*
 * Shows a combo box for a graph's grid size and an icon toggle for snapping, side by side in one
 * cell. Each is bound to the parameter whose ID is the graph's ID plus a suffix, so two graphs
 * with different IDs keep separate settings.
 */
#pragma once

#include "graph/IconToggle.h"
#include "style/ComboBoxLookAndFeels.h"
#include "style/ControlCell.h"

namespace Corvanta
{
/** The size of a graph's grid, and whether its nodes snap to it. */
class BezierGraphViewerControlsComponent : public ControlCell
{
public:
    BezierGraphViewerControlsComponent (const juce::String& graphId, juce::AudioProcessorValueTreeState& tree,
                                        SharedProcessorState& state)
        : ControlCell ("View", state),
          snap ("snap", IconToggle::dimmed (Icons::magnet()), { Icons::magnet() }, tree, graphId + snapId)
    {
        addControl (snap, graphId + snapId, "Snap the points to the grid.");
        addControl (gridBox, graphId + gridModeId, "Selects the view of the grid.");

        gridBox.addItemList ({ gridSizeNames.data(), (int) gridSizeNames.size() }, 1);
        gridBox.setLookAndFeel (&gridLookAndFeel);
        // The items must be there first, since the attachment selects one as soon as it is made.
        gridAttachment.emplace (tree, graphId + gridModeId, gridBox);
    }

    void resized() override
    {
        const auto half = getControlRow().withWidth (getWidth() / 2);
        const auto inset = [&half] (float margin)
        { return half.reduced (truncated (margin, half.getHeight()), truncated (margin, half.getWidth())); };

        gridBox.setBounds (inset (0.1f));
        snap.setBounds (inset (0.03f).translated (half.getWidth(), 0));
    }

private:
    IconToggle snap;
    Combobox_graph_gridsize_lnf gridLookAndFeel;
    juce::ComboBox gridBox;
    // Declared after the box, so that it lets go of the box before that is destroyed.
    std::optional<ComboBoxAttachment> gridAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphViewerControlsComponent)
};
} // namespace Corvanta
