#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace Corvanta::BezierGraph
{
/** One piece of a curve. Heights are stored top-down, and a bend of 0.5 is straight. */
struct Segment
{
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, bend = 0.0f, y1 = 0.0f;
};

/** The constants of the graphs, and the formula that both the engines and the painters follow. */
struct Definitions
{
    static constexpr size_t numGraphPoints = 40, numCurvePoints = 7;

    static constexpr int pointHitRadius = 10;
    static constexpr int nodeBaseDiameter = 4;
    static constexpr float strokeFactor = 1.5f;
    static constexpr float segmentPathSteps = 15.0f;
    static constexpr float reservedResolution = 100.0f;
    static constexpr float segmentHitWidth = 10.0f;
    static constexpr float curveSteepness = 16.0f;
    static constexpr float straightBend = 0.5f;

    /** Cycles per quarter note of a graph that is not locked to note values. */
    static inline const juce::NormalisableRange<float> freeRateRange { 0.05f, 5.0f, 0.0f, 0.25f };
    static constexpr std::array rateMultipliers { 1.0f / 128, 1.0f / 64, 1.0f / 32, 1.0f / 16, 1.0f / 8,
                                                  1.0f / 4,   1.0f / 2,  1.0f,      2.0f,      4.0f };

    static inline const juce::Colour curveColour { 0xff4c4c84 }, nodeColour { 0xff4c4c84 }, fullColour { 0xff9a9a9a };
    static inline const juce::Colour paleColour { 0xffebebff }, miniGridColour { 0xff404040 };
    static constexpr float gridBase = 4.0f, miniGridAlpha = 0.8f, gridLineWidth = 0.25f;
    static constexpr float finestGridDivisions = gridBase * gridBase * gridBase;

    /** The plain note value, in quarter notes, that a rate between 0 and 1 selects under tempo lock. */
    static float lockedPeriod (float rate) noexcept;

    /** The period, in quarter notes, of a rate between 0 and 1 without tempo lock. */
    static float freePeriod (float rate) noexcept;

    /** The segment's height at x. Outside the segment it is extrapolated. */
    static float segmentValue (float x, const Segment&) noexcept;

    /** Appends the segment as a sub-path of its own, in whatever units it is given. */
    static void buildSegmentPath (juce::Path&, const Segment&);
};
} // namespace Corvanta::BezierGraph
