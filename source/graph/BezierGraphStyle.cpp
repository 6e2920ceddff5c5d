/*
 * Draws an LFO graph in layers, from the background and skin through the grid, curve and nodes to
 * the playhead on top. The grid and the playhead are read from the parameters and the shared state
 * at each paint, so nothing here needs to be told of a change. The hint is chosen separately, from
 * what the view says is under the pointer.
 */
#include "graph/BezierGraphStyle.h"

#include "style/SillyColors.h"

namespace Corvanta
{
// The index picks both the phase and the parameter IDs, so it must be valid for both tables.
BezierGraphStyle::BezierGraphStyle (size_t graphIndex, const PointContainer& curve,
                                    const juce::AudioProcessorValueTreeState& tree, SharedProcessorState& state,
                                    const AssetPaths& assets)
    : GraphPainter (curve),
      HelpMessage (state),
      playhead (state.graphPhases[graphIndex]),
      snap (tree, InletMETADefinitions::graphIds[graphIndex] + juce::String (snapId)),
      gridMode (tree, InletMETADefinitions::graphIds[graphIndex] + juce::String (gridModeId)),
      imagePath (assets[UIAssetTable::graphBody])
{
}

int BezierGraphStyle::getGridDivisions() const
{
    // The count is read from the number at the start of the mode's name. A name without one would
    // give 0, and then no grid lines are drawn.
    return juce::String (gridSizeNames[(size_t) gridMode.getInt()]).getIntValue();
}

void BezierGraphStyle::paint (juce::Graphics& g, const GraphView& view) const
{
    const juce::Colour grey { 0xff808080 };

    g.fillAll (SillyColors::paper.overlaidWith (withAlphaByte (SillyColors::accent, 0x06)));
    drawSkinImage (g, imagePath, { (int) view.size.x, (int) view.size.y });
    g.setColour (grey);

    // Four divisions put lines at 0.25, 0.5, 0.75 and 1; none is drawn at 0.
    for (int line = 1, divisions = getGridDivisions(); line <= divisions; ++line)
        paintGridLines (g, view, (float) line / (float) divisions, gridLineWidth);

    paintCurve (g, view, 0.025f * view.size.x, juce::Colour (0xff989898));
    paintNodes (g, view, PointContainer::capacity - 1, grey);

    if (! view.isTooSmall())
    {
        g.setColour (SillyColors::accent);
        // The bar is two pixels wide and centred on the phase: 0.5 on a width of 400 covers 199 to
        // 201.
        g.fillRect (clampToUnit (playhead) * view.size.x - 1.0f, 0.0f, 2.0f, view.size.y);
    }
}

void BezierGraphStyle::updateHoverHelp (const GraphView& view)
{
    // A node takes precedence over a segment, and index 0 is a node too; a negative index means
    // none.
    if (view.hoveredNode >= 0)
        setHelpText (
            "Double click on the graph to add a node. Click on a node to remove. Click and drag to move node.");
    else if (view.segmentHover)
        setHelpText ("Alt to set the bend. Ctrl + Alt to drag line. Alt double click straightens line. "
                     "Alt + Ctrl + Shift double click reset.");
    else
        postHelpMessage (false);
}
} // namespace Corvanta
