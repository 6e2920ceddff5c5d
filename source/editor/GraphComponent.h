#pragma once

#include "editor/BezierGraphEncapsulatorComponent.h"
#include "editor/BezierGraphMacroContainer.h"
#include "presets/PresetSaveDialog.h"

namespace Corvanta
{
/** The graph area: the LFO rack, and below it the panel of the selected graph. Only the first four graphs have one. */
class GraphComponent : public juce::Component, private juce::Timer
{
public:
    static constexpr size_t numPanels = 4;
    using PresetStores = std::array<GraphPresetStore*, numPanels>;

    GraphComponent (const PresetStores&, ParameterTree&, SharedProcessorState&, const AssetPaths&);

    void resized() override;

private:
    void timerCallback() override { showSelectedGraph(); }
    void showSelectedGraph();
    void saveGraphPreset (BezierGraphPreset&, const juce::File&);

    const ParameterValue selection;
    int selectedGraph = -1;
    BezierGraphMacroContainer macroContainer;
    std::array<BezierGraphEncapsulatorComponent, numPanels> graphPanels;
    PresetSaveDialog saveDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GraphComponent)
};
} // namespace Corvanta
