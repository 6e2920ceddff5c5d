/*
 * Lays out the four cells of the bar in a row and paints the skin and dividing lines behind them.
 * The columns table drives the constructor, paint() and resized() alike, so a change to a share
 * moves both a cell and its line.
 */
#include "editor/BezierGraphControlsComponent.h"

namespace Corvanta
{
BezierGraphControlsComponent::BezierGraphControlsComponent (size_t graphIndex, GraphPresetStore& store,
                                                            ParameterTree& tree, SharedProcessorState& state,
                                                            const AssetPaths& assets)
    : HintingPanel (state),
      presetBar (store, tree, state),
      imagePath (assets[UIAssetTable::graphControls]),
      viewControls (store.graphId, tree, state),
      rateCell (graphIndex, tree, state),
      playbackControls (store.graphId, tree, state)
{
    for (const auto& column : columns)
        addAndMakeVisible (column.cell);
}

void BezierGraphControlsComponent::paint (juce::Graphics& g)
{
    const auto underline = (float) truncated (BezierGraphControls::Definitions::titleBandRatio, getHeight());

    drawSkinImage (g, imagePath, getLocalBounds());
    g.setColour (withAlphaByte (SillyColors::ink, 0x40));
    g.drawLine (0.0f, underline, (float) getWidth(), underline);
    g.setColour (withAlphaByte (SillyColors::ink, 0x80));

    for (auto edge = 0.0f; const auto& column : columns)
    {
        // The shares add up to the right edge of each column: at a width of 800 the lines fall at
        // 150, 250, 550 and 800.
        edge += column.share;
        const auto x = (float) truncated (edge, getWidth());
        g.drawLine (x, 0.0f, x, (float) getHeight());
    }
}

void BezierGraphControlsComponent::resized()
{
    auto row = getLocalBounds().withHeight (truncated (0.95f, getHeight()));

    // Each share is of the full width, not of what is left in the row, which shrinks with every
    // cell cut from it.
    for (const auto& column : columns)
        column.cell.setBounds (row.removeFromLeft (truncated (column.share, getWidth())));
}
} // namespace Corvanta
