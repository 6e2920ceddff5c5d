/*
 * Measures three costs of the hosted editor: opening it up to the first screenshot, keeping it
 * animated, and handling a click that follows another edit. Opening gets a new host for each
 * iteration, while the other two prepare one host ahead of their loop.
 */
#include "Measuring.h"

#include "host/RealTimeRunner.h"

#include <ctime>

using namespace Corvanta;
using namespace Corvanta::Benchmarks;

namespace
{
/** The first iteration is the cold one, which also looks for the fonts. */
void openEditor (benchmark::State& state)
{
    std::vector<double> times;

    for (auto _ : state)
    {
        Host::PluginHost host;
        // The host is built before the clock starts; the screenshot is inside, so that painting
        // counts as part of opening.
        times.push_back (secondsFor ([&] { benchmark::DoNotOptimize (host.openEditor().takeScreenshot()); }));
        state.SetIterationTime (times.back());
    }

    state.counters["first_ms"] = 1000.0 * times.front();
}

void animateEditor (benchmark::State& state)
{
    // Counts the CPU time of the calling thread, so waiting for messages adds nothing.
    const auto threadSeconds = []
    {
        timespec time {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
        return (double) time.tv_sec + 1.0e-9 * (double) time.tv_nsec;
    };

    Host::PluginHost host;
    sweepCutoff (host, phaserInletIds);
    sweepCutoff (host, filterInletIds);
    host.prepare (48000.0);
    host.openEditor();

    const Host::RealTimeRunner audioThread (host);
    auto& messages = *juce::MessageManager::getInstance();
    // Lets the first second pass unmeasured, so that start-up work does not count as animation.
    messages.runDispatchLoopUntil (1000);

    for (auto _ : state)
    {
        const auto before = threadSeconds();
        const auto seconds = secondsFor ([&] { messages.runDispatchLoopUntil (5000); });
        // For example, 0.5 s of CPU time over 5 s of dispatching gives 10 percent.
        state.counters["percent_of_a_core"] = 100.0 * (threadSeconds() - before) / seconds;
    }
}

/** A toggle clicked while the last edit has yet to reach the state, which then writes it first. */
void gestureAfterAnEdit (benchmark::State& state)
{
    Host::PluginHost host;
    auto& first = *host.getProcessor().getParameterTree().getParameter ("G_0BGC.SINGLE");
    auto& second = *host.getProcessor().getParameterTree().getParameter ("G_0BGC.DIR");

    const auto click = [] (juce::RangedAudioParameter& parameter)
    {
        parameter.beginChangeGesture();
        parameter.setValueNotifyingHost (1.0f - parameter.getValue());
        parameter.endChangeGesture();
    };

    for (auto _ : state)
    {
        // This click is left out of the timing; it merely creates the pending edit that the timed
        // one meets.
        click (first);
        state.SetIterationTime (secondsFor ([&] { click (second); }));
    }
}
} // namespace

BENCHMARK (openEditor)->UseManualTime()->Iterations (10)->Unit (benchmark::kMillisecond);
BENCHMARK (animateEditor)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK (gestureAfterAnEdit)->UseManualTime()->Iterations (200)->Unit (benchmark::kMicrosecond);
