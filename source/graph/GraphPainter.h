#pragma once

#include "graph/PointContainer.h"

namespace Corvanta
{
/** What an editor tells its painter about itself and the mouse. */
struct GraphView
{
    float getScale() const { return 2.0f * size.y / 605.0f; }
    bool isTooSmall() const { return size.x < 10.0f || size.y < 10.0f; }

    juce::Point<float> size, mouse;
    int hoveredNode = -1;
    bool segmentHover = false;
};

/** The strokes that the big and the small painter have in common. A height of 0 is drawn at the top. */
template <typename Points>
class GraphPainter : protected BezierGraph::Definitions
{
protected:
    explicit GraphPainter (const Points& curve) : points (curve) {}

    /** A vertical and a horizontal line at this share of the size. */
    static void paintGridLines (juce::Graphics& g, const GraphView& view, float share, float thickness)
    {
        g.fillRect (share * view.size.x - 0.5f * thickness, 0.0f, thickness, view.size.y);
        g.fillRect (0.0f, share * view.size.y - 0.5f * thickness, view.size.x, thickness);
    }

    /** Segments no wider than straightWidth are drawn straight. The one under the mouse is overlaid with hoverColour. */
    void paintCurve (juce::Graphics& g, const GraphView& view, float straightWidth, juce::Colour hoverColour) const
    {
        const auto count = points.countActivePoints();
        const auto colour = count + 1 < Points::capacity ? curveColour : fullColour;
        const auto thickness = strokeFactor * view.getScale();

        for (int i = 1; i < count; ++i)
        {
            auto segment = points.getSegment (i, view.size);

            if (std::abs (segment.x1 - segment.x0) <= straightWidth)
                segment.bend = straightBend;

            juce::Path path, band;
            buildSegmentPath (path, segment);
            juce::PathStrokeType (2.0f * thickness, juce::PathStrokeType::curved).createStrokedPath (band, path);

            const auto isHovered = view.hoveredNode < 0 && band.contains (view.mouse);
            g.setColour (isHovered ? colour.overlaidWith (hoverColour) : colour);
            g.strokePath (path, juce::PathStrokeType (thickness));
        }
    }

    /** The nodes turn grey once there are fullCount of them. */
    void paintNodes (juce::Graphics& g, const GraphView& view, int fullCount, juce::Colour hoverColour) const
    {
        const auto count = points.countActivePoints();
        const auto colour = count < fullCount ? nodeColour : fullColour;
        const auto diameter = 5.0f * view.getScale() + (float) nodeBaseDiameter;

        for (int i = 0; i < count; ++i)
        {
            g.setColour (i == view.hoveredNode ? colour.overlaidWith (hoverColour) : colour);
            g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (points.getPosition (i, view.size)));
        }
    }

private:
    const Points& points;
};
} // namespace Corvanta
