/*
 * Tools that the benchmarks share: a stopwatch on a clock that never runs backwards, a median, and
 * a set-up that puts a cutoff in motion.
 */
#pragma once

#include "host/PluginHost.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Corvanta::Benchmarks
{
template <typename Function>
double secondsFor (Function&& function)
{
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

inline double median (std::vector<double> values)
{
    // Sorts its own copy. The list must not be empty; for an even count the upper middle value is
    // taken, so 1, 2, 3, 4 gives 3.
    std::ranges::sort (values);
    return values[values.size() / 2];
}

/** Draws a triangle into the first graph, and has it sweep this inlet's cutoff. */
inline void sweepCutoff (Host::PluginHost& host, const InletIds& inlet)
{
    for (size_t i = 0; i < 3; ++i)
    {
        // The points are (0, 1), (0.5, 0) and (1, 1).
        const auto point = "G_0" + pointPiece (i);
        host.setParameter (point + ".X", 0.5 * (double) i);
        host.setParameter (point + ".Y", i == 1 ? 0.0 : 1.0);
        host.setParameter (point + ".ZY", 0.4);
        host.setParameter (point + ".Act", 1.0);
    }

    host.setParameter (inlet.knob (cutoffKnob).source (leftSlot), 0.0);
    host.setParameter (inlet.knob (cutoffKnob).amount (leftSlot), 0.3);
}
} // namespace Corvanta::Benchmarks
