/*
 * Builds the graph area and keeps the visible panel in step with the selection parameter. A timer
 * reads that parameter about 30 times a second, so a change reaches the panels the same way
 * wherever it came from. Saving runs from a panel's preset bar through the one dialog they share,
 * and then refreshes the preset menus of all panels.
 */
#include "editor/GraphComponent.h"

namespace Corvanta
{
GraphComponent::GraphComponent (const PresetStores& presetStores, ParameterTree& tree, SharedProcessorState& state,
                                const AssetPaths& assets)
    : selection (tree, InletMETADefinitions::graphSelectionId),
      macroContainer (tree, state),
      graphPanels (makeArray<numPanels> (
          [&] (size_t i) {
              return BezierGraphEncapsulatorComponent (i, macroContainer.rack, *presetStores[i], tree, state, assets);
          })),
      saveDialog (*presetStores.front())
{
    auto& rack = macroContainer.rack;
    rack.columns = (int) numPanels;
    rack.markerShift = 0.3f;

    for (auto& tile : rack.tiles)
        tile.envelopWidthRatio = 0.3f;

    addAndMakeVisible (macroContainer);

    for (auto& panel : graphPanels)
    {
        auto& bar = panel.getPresetBar();
        // The bar is captured by reference, which holds because the panels stay in a fixed array
        // for the life of this component.
        bar.onSaveClicked = [this, &bar]
        { saveDialog.launch ([this, &bar] (const juce::File& file) { saveGraphPreset (bar, file); }); };

        addChildComponent (panel);
    }

    showSelectedGraph();
    startTimer (33);
}

void GraphComponent::showSelectedGraph()
{
    const auto wanted = selection.getInt();

    // The exchange stores the new value in any case. As the field starts at -1, the first valid
    // selection always gets past this test and shows its panel.
    if (std::exchange (selectedGraph, wanted) == wanted)
        return;

    // A selection without a panel hides them all: 5 matches none of the indices 0 to 3.
    for (size_t i = 0; i < numPanels; ++i)
        graphPanels[i].setVisible ((int) i == wanted);

    macroContainer.rack.showSelection (wanted);
}

void GraphComponent::saveGraphPreset (BezierGraphPreset& bar, const juce::File& file)
{
    bar.saveGraphPreset (file);

    for (auto& panel : graphPanels)
        panel.getPresetBar().buildGraphPresetMenu();
}

void GraphComponent::resized()
{
    // The two shares add up to 1.01, which makes up for pixels lost to truncation.
    macroContainer.setBounds (0, 0, getWidth(), truncated (0.1f, getHeight()));

    for (auto& panel : graphPanels)
        panel.setBounds (0, macroContainer.getBottom(), getWidth(), truncated (0.91f, getHeight()));
}
} // namespace Corvanta
