/*
 * Edits a response curve through GraphEditor and paints it from the base's view, with the timer
 * running only while the component has a parent.
 */
#pragma once

#include "graph/GraphEditor.h"
#include "graph/MiniBezierGraphStyle.h"

namespace Corvanta
{
/** The editor of a binding slot's response curve. It belongs to the slot, and is lent to a callout to be shown. */
class MiniBezierGraphComponent : public GraphEditor<MiniPointContainer>
{
public:
    MiniBezierGraphComponent (const juce::String& curveId, ParameterTree& parameters)
        : GraphEditor (curveId, parameters,
                       { .defaultStartY = 1.0f,
                         .defaultEndY = 0.0f,
                         .stackedDistance = 0.0025f,
                         .stackedSpeed = 0.075f,
                         .keepsDragging = false })
    {
    }

    void paint (juce::Graphics& g) override { painter.paint (g, view); }

    void mouseMove (const juce::MouseEvent& event) override
    {
        GraphEditor::mouseMove (event);
        // The timer ticks only every 100 ms, too slowly for the hover to follow the mouse.
        syncPainter();
        repaint();
    }

    void parentHierarchyChanged() override
    {
        if (getParentComponent() == nullptr)
            return stopTimer();

        // The constructor's check is repeated, since the parameters can change while the editor is
        // not shown.
        if (ensureDefaultGraph())
            tree.commitWithoutUndo();

        startTimer (100);
    }

private:
    std::optional<float> getSnapStep() const override { return 1.0f / finestGridDivisions; }

    // Refers to the base's points, which are made before it and destroyed after it.
    MiniBezierGraphStyle painter { points };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MiniBezierGraphComponent)
};
} // namespace Corvanta
