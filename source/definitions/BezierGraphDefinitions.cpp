#include "definitions/BezierGraphDefinitions.h"

namespace Corvanta::BezierGraph
{
float Definitions::lockedPeriod (float rate) noexcept
{
    constexpr auto last = (int) rateMultipliers.size() - 1;
    return 0.25f / rateMultipliers[(size_t) juce::jlimit (0, last, (int) (rate * (float) last))];
}

float Definitions::freePeriod (float rate) noexcept
{
    // Every cycle lasts a little longer than the rate says. The phase multiplies the last bit of this by the song
    // position, so keep the precision of each step.
    return (float) ((double) (1.0f / freeRateRange.convertFrom0to1 (rate)) + 0.0125);
}

float Definitions::segmentValue (float x, const Segment& segment) noexcept
{
    constexpr auto minimumSpan = 0.005f;
    const auto [x0, x1, y0, bend, y1] = segment;

    const auto steepness = y1 > y0 ? -curveSteepness : curveSteepness;
    const auto k = steepness * bend - steepness * straightBend;
    const auto end = std::abs (x1 - x0) <= minimumSpan ? x1 + minimumSpan : x1;
    auto t = (x - x0) / (end - x0);

    if (std::abs (k) >= 0.01f)
        t = (std::exp (k * t) - 1.0f) / (std::exp (k) - 1.0f);

    // Far outside a narrow segment the exponential overflows; the nearer end stands in.
    const auto height = y0 + (y1 - y0) * t;
    return std::isfinite (height) ? height : (x < x0 ? y0 : y1);
}

void Definitions::buildSegmentPath (juce::Path& path, const Segment& segment)
{
    path.startNewSubPath (segment.x0, segment.y0);

    if (std::abs (segment.bend - straightBend) <= 0.025f)
    {
        path.lineTo (segment.x1, segment.y1);
        return;
    }

    for (int i = 0; i <= (int) segmentPathSteps; ++i)
    {
        const auto x = segment.x0 + ((float) i / segmentPathSteps) * (segment.x1 - segment.x0);
        path.lineTo (x, segmentValue (x, segment));
    }
}
} // namespace Corvanta::BezierGraph
