#pragma once

#include "definitions/BezierGraphDefinitions.h"

namespace Corvanta::BezierGraph
{
/** The position, top-down height and incoming bend of one point of a curve. */
struct Node
{
    float x = 0.0f, y = 0.0f, bend = 0.0f;
};

/** Evaluates a chain of nodes. Where no segment holds a position, the last one found is used. */
class SegmentFinder
{
public:
    template <size_t numNodes>
    Segment findSegment (const std::array<Node, numNodes>& nodes, float x) noexcept
    {
        if (x < 0.0f || x > 1.0f)
            return { 0.0f, 1.0f, 0.0f, 0.0f, 1.0f };

        for (size_t i = 1; i < numNodes; ++i)
        {
            const auto &start = nodes[i - 1], &end = nodes[i];

            if (start.x <= x && x <= end.x)
                return lastSegment = { start.x, end.x, start.y, end.bend, end.y };
        }

        return lastSegment;
    }

    template <size_t numNodes>
    float heightAt (const std::array<Node, numNodes>& nodes, float x) noexcept
    {
        return Definitions::segmentValue (x, findSegment (nodes, x));
    }

private:
    Segment lastSegment;
};
} // namespace Corvanta::BezierGraph
