#pragma once

#include "modulation/PointProcessor.h"
#include "modulation/RefreshDivider.h"

namespace Corvanta
{
/** The audio thread's copy of a curve. It trusts the editor to have kept the points in order. */
template <size_t numPoints>
class BasicPointContainerProcessor
{
public:
    explicit BasicPointContainerProcessor (juce::String id) : curveId (std::move (id)) {}

    void addParameters (ParameterList& list) const
    {
        for (size_t i = 0; i < numPoints; ++i)
            PointProcessor::addParameters (list, curveId + pointPiece (i));
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree)
    {
        for (size_t i = 0; i < numPoints; ++i)
        {
            points[i].prepare (tree, curveId + pointPiece (i));
            nodes[i] = points[i].load();
        }

        loadActivePoints();
    }

    /** Call once a block; every 17th call reloads the points. */
    void refreshPoints() noexcept
    {
        if (refresh.isDue())
            loadActivePoints();
    }

    int activePointCount() const noexcept { return numActive; }

    /** The top-down height of the curve at x. */
    float heightAt (float x) noexcept { return finder.heightAt (nodes, x); }

private:
    void loadActivePoints() noexcept
    {
        numActive = 0;

        for (size_t i = 0; i < numPoints; ++i)
        {
            if (points[i].isActive())
            {
                nodes[i] = points[i].load();
                ++numActive;
            }
        }
    }

    juce::String curveId;
    std::array<PointProcessor, numPoints> points;
    std::array<BezierGraph::Node, numPoints> nodes;
    BezierGraph::SegmentFinder finder;
    RefreshDivider refresh { 5 * InletDefinitions::refreshFactor };
    int numActive = 0;
};

using PointContainerProcessor = BasicPointContainerProcessor<BezierGraph::Definitions::numGraphPoints>;
using MiniPointContainerProcessor = BasicPointContainerProcessor<BezierGraph::Definitions::numCurvePoints>;
} // namespace Corvanta
