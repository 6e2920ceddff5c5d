#pragma once

#include "definitions/ParameterTree.h"
#include "graph/GraphPainter.h"

namespace Corvanta
{
/** Turns mouse gestures into edits of a curve. The LFO graph and the response curve are both made of this.

    Each gesture takes its keys from its mouse events. Only the R key, which no event carries, is polled by the timer.
*/
template <typename Points>
class GraphEditor : public juce::Component, public juce::Timer, protected BezierGraph::Definitions
{
public:
    /** Where the two editors differ. */
    struct Traits
    {
        float defaultStartY, defaultEndY;

        /** A node this close to another in x moves sideways at this speed, so that a step is easy to draw. */
        float stackedDistance, stackedSpeed;

        /** Whether a drag goes on after the mouse has left its node. */
        bool keepsDragging;
    };

    const Points& getPoints() const noexcept { return points; }

    /** Gives a curve of fewer than two nodes the default line. Returns true if it had to. */
    bool ensureDefaultGraph();
    void resetGraph();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void resized() override;
    void timerCallback() override;

protected:
    GraphEditor (const juce::String& curveId, ParameterTree&, const Traits&);

    /** The grid that nodes snap to, as a share of the size, if they do. */
    virtual std::optional<float> getSnapStep() const = 0;
    virtual void hoverChanged() {}

    void syncPainter();

    ParameterTree& tree;
    Points points;
    GraphView view;

private:
    using Position = juce::Point<float>;

    /** What lasts from a press to its release. */
    struct Gesture
    {
        BezierGraph::Segment anchor;
        bool addedOnPress = false;
        int dragNode = -1;

        /** Where the dragged node would be without the grid, and the mouse's offset when that was worked out. */
        std::optional<Position> dragPosition;
        Position lastOffset;
    };

    Position getSize() const { return { (float) std::max (1, getWidth()), (float) std::max (1, getHeight()) }; }

    int hitTestPoint (Position) const;
    int segmentAtX (float x) const;
    bool hitTestSegment (Position, int segment) const;
    Position snapToGrid (Position normalised) const;
    bool isStacked (int node) const;
    bool isEndNode (int node) const { return node == 0 || node == points.countActivePoints() - 1; }

    void updateCursorAndModifiers();
    void addPointAt (Position normalised);
    void straightenSegment (int segment) { points[segment].bend.set (straightBend); }
    void dragPoint (Position offset, bool fine);
    void dragSegment (Position offset);
    void randomiseGraph();

    const Traits traits;

    /** As the timer last saw it, which asks for it only while Ctrl is down. */
    bool rKeyDown = false;

    Gesture gesture;
    Position mousePosition, downPosition;

    /** The nodes as they were before the last click removed one, for a second click to put back. */
    std::optional<typename Points::Snapshot> beforeRemoval;

    /** -1 for none. Segment i runs from node i - 1 to node i. */
    int hoveredNode = -1, hoveredSegment = -1;
    bool segmentHover = false;
};

extern template class GraphEditor<PointContainer>;
extern template class GraphEditor<MiniPointContainer>;
} // namespace Corvanta
