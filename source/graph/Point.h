#pragma once

#include "definitions/ParameterIds.h"
#include "definitions/ParameterValue.h"
#include "definitions/SegmentFinder.h"

namespace Corvanta
{
/** One node of a curve, as the editor sees it. It keeps nothing: it reads and writes its four parameters. */
class Point
{
public:
    Point (const juce::String& nodeId, const juce::AudioProcessorValueTreeState& tree)
        : x (tree, nodeId + pointFields[PointField::x].suffix),
          y (tree, nodeId + pointFields[PointField::y].suffix),
          bend (tree, nodeId + pointFields[PointField::bend].suffix),
          active (tree, nodeId + pointFields[PointField::active].suffix)
    {
    }

    bool isActive() const noexcept { return active.get() > 0.0f; }
    BezierGraph::Node get() const noexcept { return { x.get(), y.get(), bend.get() }; }
    BezierGraph::Node getExactly() const { return { x.getExactly(), y.getExactly(), bend.getExactly() }; }

    void set (BezierGraph::Node node, bool shouldBeActive = true)
    {
        moveTo ({ node.x, node.y });
        bend.set (node.bend);
        active.set (shouldBeActive ? 1.0f : 0.0f);
    }

    void moveTo (juce::Point<float> position)
    {
        x.set (position.x);
        y.set (position.y);
    }

    /** Parks the node at its parameters' defaults. */
    void deactivatePoint() { set ({ 1.0f, 1.0f, 1.0f }, false); }

    /** Each is limited to between 0 and 1. The bend is that of the segment which ends here. */
    ParameterHandle x, y, bend;

private:
    ParameterHandle active;
};
} // namespace Corvanta
