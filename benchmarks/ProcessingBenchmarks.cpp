/*
 * Times the plug-in's audio processing against a stock chain from the framework. Each benchmark
 * passes one or more set-ups to compare(), which builds a new host and yardstick for each, applies
 * the set-up before preparing the host, and alternates between the two for nine rounds. Medians
 * are taken first over the rounds and then over the set-ups.
 */
#include "Measuring.h"

using namespace Corvanta;
using namespace Corvanta::Benchmarks;

namespace
{
constexpr juce::dsp::ProcessSpec spec { 48000.0, 512, 2 };

/** A stock chain that does about what the plug-in does at its default settings. */
struct Yardstick
{
    Yardstick()
    {
        chain.prepare (spec);
        // Stages 1 and 3 are the compressors; the phaser and the filter keep their default
        // settings.
        chain.get<1>().setThreshold (-2.0f);
        chain.get<1>().setRatio (3.0f);
        chain.get<3>().setThreshold (-2.0f);
        chain.get<3>().setRatio (2.0f);
    }

    void process (juce::AudioBuffer<float>& buffer)
    {
        // Decaying filter and phaser states can reach denormal numbers, which are slow to compute
        // and would distort the comparison.
        const juce::ScopedNoDenormals noDenormals;
        juce::dsp::AudioBlock<float> block (buffer);
        chain.process (juce::dsp::ProcessContextReplacing (block));
    }

    juce::dsp::ProcessorChain<juce::dsp::Phaser<float>, juce::dsp::Compressor<float>,
                              juce::dsp::StateVariableTPTFilter<float>, juce::dsp::Compressor<float>>
        chain;
};

/** The time for a block of noise that peaks at -6 dBFS, averaged over two seconds of it. */
template <typename Processor>
double secondsPerBlock (Processor& processor)
{
    // 188 blocks of 512 samples are 96256 samples, or about 2.005 s at 48 kHz.
    constexpr int numBlocks = 188;
    juce::AudioBuffer<float> buffer ((int) spec.numChannels, (int) spec.maximumBlockSize);
    // The fixed seed gives the plug-in and the yardstick the same noise in every round.
    juce::Random random (1);
    auto total = 0.0;

    for (int block = 0; block < numBlocks; ++block)
    {
        // The buffer is processed in place, so it needs fresh noise for each block; filling it
        // stays outside the timed call.
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            std::generate_n (buffer.getWritePointer (channel), buffer.getNumSamples(),
                             [&] { return random.nextFloat() - 0.5f; });

        total += secondsFor ([&] { processor.process (buffer); });
    }

    return total / numBlocks;
}

using SetUp = std::function<void (Host::PluginHost&)>;

/** Reports the median over the set-ups. Each is timed in turn with the yardstick, so both meet the same machine. */
void compare (benchmark::State& state, const std::vector<SetUp>& setUps)
{
    for (auto _ : state)
    {
        std::vector<double> times, ratios;

        for (const auto& setUp : setUps)
        {
            Host::PluginHost host;
            Yardstick yardstick;
            setUp (host);
            host.prepare (spec.sampleRate);

            std::vector<double> ours, over;

            for (int round = 0; round < 9; ++round)
            {
                ours.push_back (secondsPerBlock (host));
                // The ratio is formed within the round, so a machine that slows down between
                // rounds affects both sides alike. 30 µs against 20 µs gives 1.5.
                over.push_back (ours.back() / secondsPerBlock (yardstick));
            }

            times.push_back (median (ours));
            ratios.push_back (median (over));
        }

        // The median ratio is taken from the ratios themselves, so it need not belong to the
        // set-up with the median time.
        state.SetIterationTime (median (times));
        state.counters["ratio"] = median (ratios);
    }
}

void defaultSettings (benchmark::State& state)
{
    compare (state, { [] (auto&) {} });
}

void medianOfAllTypes (benchmark::State& state)
{
    std::vector<SetUp> setUps;

    // Changes one inlet at a time and leaves the other as the host has it. The set-ups run after
    // this loop, when its list of pairs is gone, so each lambda keeps its own copy of the ids.
    for (const auto& [inlet, numTypes] : { std::pair (phaserInletIds, InletFLNGRDefinitions::numTypes),
                                           std::pair (filterInletIds, InletFLTRDefinitions::numTypes) })
        for (int type = 0; type < numTypes; ++type)
            setUps.push_back (
                [ids = inlet, type] (auto& host)
                {
                    host.setParameter (ids.type(), type);
                    sweepCutoff (host, ids);
                });

    compare (state, setUps);
}

void heaviestPair (benchmark::State& state)
{
    const auto setUp = [] (auto& host)
    {
        host.setParameter (phaserInletIds.type(), InletFLNGRDefinitions::getAllFlangerNames().indexOf ("PN16"));
        host.setParameter (filterInletIds.type(), InletFLTRDefinitions::butterworthBp48);
        sweepCutoff (host, phaserInletIds);
        sweepCutoff (host, filterInletIds);
    };

    compare (state, { setUp });
}

void once (benchmark::internal::Benchmark* benchmark)
{
    // One iteration is enough, as compare() repeats its rounds itself; with more, each would
    // overwrite the ratio of the one before.
    benchmark->UseManualTime()->Iterations (1)->Unit (benchmark::kMicrosecond);
}
} // namespace

BENCHMARK (defaultSettings)->Apply (once);
BENCHMARK (medianOfAllTypes)->Apply (once);
BENCHMARK (heaviestPair)->Apply (once);
