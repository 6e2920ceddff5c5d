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
        times.push_back (secondsFor ([&] { benchmark::DoNotOptimize (host.openEditor().takeScreenshot()); }));
        state.SetIterationTime (times.back());
    }

    state.counters["first_ms"] = 1000.0 * times.front();
}

void animateEditor (benchmark::State& state)
{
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
    messages.runDispatchLoopUntil (1000);

    for (auto _ : state)
    {
        const auto before = threadSeconds();
        const auto seconds = secondsFor ([&] { messages.runDispatchLoopUntil (5000); });
        state.counters["percent_of_a_core"] = 100.0 * (threadSeconds() - before) / seconds;
    }
}
} // namespace

BENCHMARK (openEditor)->UseManualTime()->Iterations (10)->Unit (benchmark::kMillisecond);
BENCHMARK (animateEditor)->Iterations (1)->Unit (benchmark::kMillisecond);
