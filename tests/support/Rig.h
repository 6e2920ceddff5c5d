#pragma once

#include "host/PluginHost.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <complex>

namespace Corvanta::Testing
{
constexpr auto filterType = "I1_C0_FLT.SLCT", filterCutoff = "I1_C0_M..S01", filterResonance = "I1_C0_M..S02";
constexpr auto filterPan = "I1_C0_M..S03", filterGain = "I1_C0_M..S04", filterExtra = "I1_C0_M..S05";
constexpr auto filterMix = "I1_C0_M..S06";
constexpr auto cutoffSource = "I1_C0_ID.L.S01", cutoffAmount = "I1_C0_AMT.L.S01", cutoffCurve = "MG.I1_C0_ID.L.S01.G.";
constexpr auto phaserType = "I0_C0_FLNG.SLCT", phaserCutoff = "I0_C0_M..S01", phaserFeedback = "I0_C0_M..S02";
constexpr auto phaserExtra = "I0_C0_M..S05", phaserMix = "I0_C0_M..S06";
constexpr auto masterVolume = "A.HDR.VLM", macro1 = "MR_12CMR.M12";

using Settings = std::vector<std::pair<juce::String, double>>;
using Audio = juce::AudioBuffer<float>;
using Nodes = std::vector<BezierGraph::Node>;

/** The knob position for a cutoff. */
inline double cutoffAt (double hertz)
{
    return std::log (hertz / 20.0) / std::log (1050.0);
}

Audio constant (float level, int numSamples);
Audio noise (float peak, int numSamples);
void forEachBlock (Audio&, int blockSize, const std::function<void (Audio&)>& process);
bool isFinite (const Audio&);

/** The gain in dB, at one frequency, of an impulse response at 48 kHz. */
double gainDb (const Audio& response, double hertz, int channel = 0);

/** Wraps a text as the framework wraps a state. */
juce::MemoryBlock chunkOf (const juce::String& xml);

/** Runs the message loop: for a time; or until the condition holds, returning false if it never does. */
void pump (int milliseconds);
bool pumpUntil (const std::function<bool()>& condition);

/** A hosted plug-in, with the shorthands that the tests need. */
struct Rig : Host::PluginHost
{
    explicit Rig (const Settings& settings = {}) { set (settings); }

    void set (const Settings&);
    void drawCurve (const juce::String& curveId, const Nodes&);

    /** Every parameter's value, in the host's order. */
    std::vector<float> getAllValues();

    SharedProcessorState& shared() { return getProcessor().getSharedState(); }

    Audio render (Audio, int blockSize = 512);
    void runBlocks (int count, int blockSize = 512) { render (constant (0.0f, count * blockSize), blockSize); }

    /** Prepares at 48 kHz and lets the opening fade and every glide finish. */
    void settle();

    /** Settles, then measures with an impulse too quiet for the compressors, and scales the result to unity. */
    Audio impulseResponse();
};
} // namespace Corvanta::Testing
