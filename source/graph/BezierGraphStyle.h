/*
 * Holds what an LFO graph needs to draw itself, and also answers its editor's questions about
 * snapping, so that the snap step and the drawn grid come from the same parameter.
 */
#pragma once

#include "definitions/BezierGraphControlsDefinitions.h"
#include "graph/GraphPainter.h"
#include "style/HelpMessage.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** Paints an LFO graph with its grid and playhead, and chooses its hint. */
class BezierGraphStyle : private GraphPainter<PointContainer>,
                         private BezierGraphControls::Definitions,
                         private HelpMessage
{
public:
    BezierGraphStyle (size_t graphIndex, const PointContainer&, const juce::AudioProcessorValueTreeState&,
                      SharedProcessorState&, const AssetPaths&);

    void paint (juce::Graphics&, const GraphView&) const;
    void updateHoverHelp (const GraphView&);

    bool isSnapEnabled() const { return snap.isOn(); }
    int getGridDivisions() const;

private:
    // This refers to the phase in the shared state, so each paint sees its current value, and the
    // state must outlive this object.
    const RelaxedAtomic<float>& playhead;
    const ParameterValue snap, gridMode;
    const juce::String imagePath;
};
} // namespace Corvanta
