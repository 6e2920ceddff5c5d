/*
 * Runs the registered benchmarks inside a temporary home, which is created before the framework
 * and, as locals die in reverse, outlives it.
 */
#include "host/ScopedFramework.h"
#include "support/TemporaryHome.h"

#include <benchmark/benchmark.h>

int main (int argc, char* argv[])
{
    const Corvanta::Testing::TemporaryHome home;
    const Corvanta::Host::ScopedFramework framework;
    Corvanta::Testing::installSkin();

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
