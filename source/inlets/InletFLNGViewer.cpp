/*
 * Draws the selected type's response by sending a single impulse through its engine and tracing
 * the spectrum of what comes out. updateEngines() hands over the knob values and the type, and
 * tells whether a new drawing is due. traceResponse() then lets the engine's class choose the
 * simulateImpulse() overload. A phaser processes the impulse by itself, while combs and flangers
 * go through runLoop(), each with its own way to find the next delay.
 */
#include "inlets/InletFLNGViewer.h"

#include "style/SillyColors.h"

namespace Corvanta
{
namespace
{
using Polarity = DelayEngine::Polarity;

// What one run of runLoop() needs to know beyond the engine and the delay.
struct Loop
{
    /** What is added to the input for each unit that comes out of the line. */
    float feedbackGain;
    Polarity polarity;
    DelayEngine::OutputFilter filter;
    // The limit, in both directions, for what is written back into the line. Infinity leaves it
    // unbounded.
    float ceiling = std::numeric_limits<float>::infinity();
};

// Replaces the samples with the loop's output. nextDelay is called exactly once for each sample,
// so a smoother or modulator inside it advances at the sample rate, and it may return values out
// of range, which are clamped here.
template <typename NextDelay>
void runLoop (DelayEngine& engine, int channel, std::span<float> samples, const Loop& loop, NextDelay nextDelay)
{
    engine.updateOutputFilter();

    for (auto& sample : samples)
    {
        const auto delayed =
            engine.delayLine.popSample (channel, std::clamp (nextDelay(), 1.0f, engine.getMaxDelaySamples()));
        const auto fedBack = sample + engine.limiter.processSample (channel, loop.feedbackGain * delayed);

        engine.delayLine.pushSample (channel, std::clamp (fedBack, -loop.ceiling, loop.ceiling));
        // An input of 1 with 0 from the line gives 0 for positive polarity and -1 otherwise. The
        // filter below works on this output after the push, so it does not colour the feedback.
        sample = loop.polarity == Polarity::positive ? delayed : delayed - sample;

        if (loop.filter != DelayEngine::OutputFilter::none)
            sample = engine.stateVariable.processSample (channel, sample);
    }

    // Processing sample by sample leaves it to the caller to clear denormal values from the
    // filter's state.
    engine.stateVariable.snapToZero();
}
} // namespace

InletFLNGViewer::InletFLNGViewer (const juce::AudioProcessorValueTreeState& tree, const SharedProcessorState& state,
                                  const AssetPaths& assets)
    : InletViewer (phaserInletIds, tree, state, assets[UIAssetTable::phaserViewer])
{
    engines.prepare (spec);
    timerCallback();
}

bool InletFLNGViewer::updateEngines (bool hasChanged)
{
    // From this type on, each call asks for a new drawing.
    constexpr auto firstAnimatedType = firstFlanger + 2, ticksBetweenRepaints = 20;

    engines.setControls (values[cutoffKnob], values[feedbackKnob], values[extraKnob]);
    engines.setType (typeIndex);

    // A delay glides only while it is being drawn, so those types are drawn again now and then.
    const auto isDue = typeIndex >= firstComb && repaintCounter++ > ticksBetweenRepaints;

    // The counter is compared before it goes up, so starting from 0 the 22nd call is the first to
    // find 21 > 20. Phasers fail the type test first and leave it alone.
    if (isDue)
        repaintCounter = 0;

    return hasChanged || isDue || typeIndex >= firstAnimatedType;
}

InletViewer::Curve InletFLNGViewer::traceResponse (int channel, float side)
{
    // A unit impulse, 1 followed by zeros, which the engine overwrites in place with its response.
    Response impulseResponse { 1.0f };
    engines.withEngineFor (typeIndex, [&] (auto& engine) { simulateImpulse (engine, channel, impulseResponse); });

    return traceSpectrum (impulseResponse, { .gain = 1.0f + 0.25f * values[gainKnob],
                                             .unitsPerDecibel = 1.0f,
                                             .width = 1.3f * (float) getWidth() + 0.7f * side,
                                             .depth = 0.65f + 0.35f * side });
}

juce::ColourGradient InletFLNGViewer::getFill (int) const
{
    return makeFill (juce::Colours::green.interpolatedWith (juce::Colours::blue, 0.5f), 89, 0);
}

void InletFLNGViewer::simulateImpulse (PhaserEngine& engine, int channel, Response& response)
{
    engine.processChannel (channel, response);
}

void InletFLNGViewer::simulateImpulse (CombEngine& engine, int channel, Response& response)
{
    const auto& variant = engine.getVariant();
    const auto rate = (float) spec.sampleRate, n = engine.cutoff;
    const auto amount = feedbackRange.convertFrom0to1 (juce::jlimit (0.0f, 0.99f, engine.feedback));
    const auto isPositive = variant.polarity == Polarity::positive;

    // In samples. The constant part keeps a delay when the knob is at 0: at 48000 Hz it is 120
    // samples for positive polarity and 4.8 otherwise.
    const auto delay = isPositive ? n * positiveDelayMs / 1000.0f * rate + 0.0025f * rate
                                  : n * negativeDelayMs / 1000.0f * rate + 0.0001f * rate;

    // Elongated variants triple the constant part too, so 120 samples become 360.
    engine.delaySmoother.setTargetValue (variant.elongated ? 3.0f * delay : delay);
    runLoop (engine, channel, response, { isPositive ? -amount : 0.9f - amount, variant.polarity, variant.filter },
             [&engine] { return engine.delaySmoother.getNextValue(); });
}

void InletFLNGViewer::simulateImpulse (FlangerEngine& engine, int channel, Response& response)
{
    const auto& variant = engine.getVariant();
    const auto n = engine.cutoff;
    const auto amount = feedbackRange.convertFrom0to1 (clampToUnit (engine.feedback));
    const auto isPositive = variant.polarity == Polarity::positive;
    const auto unit = (isPositive ? positiveDelayMs : negativeDelayMs) / 1000.0f * (float) spec.sampleRate;

    Loop loop { -amount, variant.polarity, variant.filter };

    if (! isPositive)
        loop.ceiling = 2.0f;

    // With an amount of 0.5 the gain becomes 0.9 - 0.7 = 0.2 in place of -0.5.
    if (! isPositive && ! variant.modulated)
        loop.feedbackGain = 0.9f - (amount + 0.2f);

    // Without modulation this is a fixed, whole number of samples, and neither the modulator nor
    // the smoother moves.
    const auto nextDelay = [&]
    {
        if (! variant.modulated)
            return std::trunc ((n + (isPositive ? 5.1f : 1.1f)) * unit);

        const auto swing = n * (float) engine.modulator.nextSample();

        if (isPositive)
        {
            engine.delaySmoother.setTargetValue ((swing + 2.0f * n + 3.1f) * unit);
            return engine.nextDelay();
        }

        // Read before the new target is set, so each target takes effect one sample later.
        const auto delay = engine.delaySmoother.getNextValue();
        engine.delaySmoother.setTargetValue ((swing + 0.5f * n + 0.6f) * unit);
        return delay;
    };

    // Comes before the loop, which draws a modulator value for each sample of a modulated type.
    engine.updateModulatorRate();
    runLoop (engine, channel, response, loop, nextDelay);
    // Applied to the finished output, so the gain has no part in the feedback.
    juce::FloatVectorOperations::multiply (response.data(), engine.getOutputGain(), response.size());
}
} // namespace Corvanta
