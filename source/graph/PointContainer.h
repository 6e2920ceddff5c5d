#pragma once

#include "definitions/MakeArray.h"
#include "graph/Point.h"

namespace Corvanta
{
/** The nodes of a curve, and the operations that keep the order which the audio thread relies on:
    the active nodes come first, in ascending x, the first at 0 and the last at 1.
*/
template <size_t numPoints>
class BasicPointContainer
{
public:
    static constexpr int capacity = (int) numPoints;

    BasicPointContainer (const juce::String& curveId, const juce::AudioProcessorValueTreeState& tree)
        : points (makeArray<numPoints> ([&] (size_t i) { return Point (curveId + pointPiece (i), tree); }))
    {
    }

    Point& operator[] (int index) { return points[(size_t) index]; }
    const Point& operator[] (int index) const { return points[(size_t) index]; }

    int countActivePoints() const { return (int) std::ranges::count_if (points, &Point::isActive); }

    std::array<BezierGraph::Node, numPoints> getNodes() const
    {
        return makeArray<numPoints> ([this] (size_t i) { return points[i].get(); });
    }

    /** Every node, active or not, exactly as the host sees it, for restore() to bring back. */
    struct Snapshot
    {
        std::array<BezierGraph::Node, numPoints> nodes;
        int numActive;
    };

    Snapshot getSnapshot() const
    {
        return { makeArray<numPoints> ([this] (size_t i) { return points[i].getExactly(); }), countActivePoints() };
    }

    void restore (const Snapshot& snapshot)
    {
        for (int i = 0; i < capacity; ++i)
            (*this)[i].set (snapshot.nodes[(size_t) i], i < snapshot.numActive);
    }

    /** Where a node lies when the curve is drawn at this size. */
    juce::Point<float> getPosition (int index, juce::Point<float> size) const
    {
        return { (*this)[index].x.get() * size.x, (*this)[index].y.get() * size.y };
    }

    /** The segment that ends at a node, when the curve is drawn at this size. */
    BezierGraph::Segment getSegment (int index, juce::Point<float> size) const
    {
        const auto start = getPosition (index - 1, size), end = getPosition (index, size);
        return { start.x, end.x, start.y, (*this)[index].bend.get(), end.y };
    }

    void swapPoints (int a, int b)
    {
        auto &first = (*this)[a], &second = (*this)[b];
        const auto node = first.get();
        const auto wasActive = first.isActive();

        first.set (second.get(), second.isActive());
        second.set (node, wasActive);
    }

    /** Moves the last active node down to its place. */
    void insertNewestPointSorted()
    {
        for (auto newest = countActivePoints() - 1, i = newest - 1; i >= 0; --i)
            if (xOf (i) > xOf (newest))
                swapPoints (i, std::exchange (newest, i));
    }

    /** Deactivates a node and closes the gap. */
    void removePoint (int index)
    {
        (*this)[index].deactivatePoint();

        for (auto i = index; i + 1 < capacity; ++i)
            if ((*this)[i + 1].isActive() && ! (*this)[i].isActive())
                swapPoints (i, i + 1);

        sortPoints();
    }

    void clampPointsToNeighbours()
    {
        for (int i = 0, count = countActivePoints(); i < count; ++i)
        {
            if (i == 0 || i == count - 1)
                (*this)[i].x.set (i == 0 ? 0.0f : 1.0f);
            else
                (*this)[i].x.set (xOf (i) <= xOf (i - 1) ? xOf (i - 1) : std::min (xOf (i), xOf (i + 1)));
        }
    }

    /** Gives the first node the height of this one; or the last node, if this is the first. */
    void matchEndPointY (int index)
    {
        (*this)[index == 0 ? countActivePoints() - 1 : 0].y.set ((*this)[index].y.get());
    }

    void sortPoints()
    {
        for (int i = 0; i < capacity; ++i)
        {
            auto leftmost = i;

            for (auto j = i + 1; j < capacity && (*this)[i].isActive(); ++j)
                if ((*this)[j].isActive() && xOf (j) < xOf (leftmost))
                    leftmost = j;

            // Also with itself, which makes a half-active node, as automation can leave one, fully active.
            swapPoints (i, leftmost);
        }

        clampPointsToNeighbours();
    }

private:
    float xOf (int index) const { return (*this)[index].x.get(); }

    std::array<Point, numPoints> points;
};

using PointContainer = BasicPointContainer<BezierGraph::Definitions::numGraphPoints>;
using MiniPointContainer = BasicPointContainer<BezierGraph::Definitions::numCurvePoints>;
} // namespace Corvanta
