/*
 * Joins the general graph editor to the look of an LFO graph. The base class holds the points and
 * handles the editing, while the painter draws them and supplies the snap step and the hint. The
 * tree's change messages come here as well, so that a graph left empty gets its default line
 * again.
 */
#pragma once

#include "graph/BezierGraphStyle.h"
#include "graph/GraphEditor.h"

namespace Corvanta
{
/** The editor of one LFO graph. Its owner runs its timer while it is shown. */
class BezierGraphComponent : public GraphEditor<PointContainer>, private juce::ChangeListener
{
public:
    // Both ends of the default line start at 0.5, which makes it level at mid-height. The base
    // class is built before the painter, which needs its points.
    BezierGraphComponent (size_t graphIndex, ParameterTree& parameters, SharedProcessorState& state,
                          const AssetPaths& assets)
        : GraphEditor (InletMETADefinitions::graphIds[graphIndex], parameters,
                       { .defaultStartY = 0.5f,
                         .defaultEndY = 0.5f,
                         .stackedDistance = 0.005f,
                         .stackedSpeed = 0.25f,
                         .keepsDragging = true }),
          painter (graphIndex, points, parameters, state, assets)
    {
        setComponentID (InletMETADefinitions::graphIds[graphIndex]);
        setOpaque (true);
        tree.addChangeListener (this);
    }

    ~BezierGraphComponent() override { tree.removeChangeListener (this); }

    void paint (juce::Graphics& g) override
    {
        const juce::ScopedNoDenormals noDenormals;
        painter.paint (g, view);
    }

    void resized() override
    {
        GraphEditor::resized();

        // Only a running timer is set to 15 Hz, so resizing a hidden graph does not start it.
        if (isTimerRunning())
            startTimerHz (15);
    }

private:
    std::optional<float> getSnapStep() const override
    {
        // The step is one grid cell: 8 divisions give 0.125. No value means that points move
        // freely.
        return painter.isSnapEnabled() ? std::optional (1.0f / (float) painter.getGridDivisions()) : std::nullopt;
    }

    void hoverChanged() override { painter.updateHoverHelp (view); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        // The commit keeps the default line from becoming an undo step, and is skipped when
        // nothing was filled in.
        if (ensureDefaultGraph())
            tree.commitWithoutUndo();
    }

    BezierGraphStyle painter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphComponent)
};
} // namespace Corvanta
