/*
 * Prepares the delay line, the limiter and the output filter that the derived engines share, and
 * clears old sound when the type changes. The derived engines run the feedback loop frame by frame
 * and call applyOutputFilter() on the result, so the filter stays outside the loop.
 */
#include "dsp/DelayEngine.h"

namespace Corvanta
{
void DelayEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = (float) spec.sampleRate;

    delayLine.prepare (spec);
    // The capacity is also the upper bound in limitDelay(): half a second at 48000 Hz allows 24000
    // samples.
    delayLine.setMaximumDelayInSamples ((int) (maxDelaySeconds * sampleRate));
    stateVariable.prepare (spec);
    delaySmoother.reset (spec.sampleRate, 0.25);

    limiter.prepare (spec);
    limiter.setThreshold (-0.03f);
    limiter.setRelease (50.0f);
}

void DelayEngine::adoptType (int newType, OutputFilter filter) noexcept
{
    // Setting the same type again keeps the echoes, so repeated calls do no harm to a running
    // sound. The delay smoother is not reset below, so the length glides on from that of the old
    // type.
    if (std::exchange (type, newType) == newType)
        return;

    delayLine.reset();
    limiter.reset();
    stateVariable.setType (filter == OutputFilter::highPass ? juce::dsp::StateVariableTPTFilterType::highpass
                                                            : juce::dsp::StateVariableTPTFilterType::lowpass);
}

void DelayEngine::updateOutputFilter() noexcept
{
    stateVariable.setResonance (svfResonanceRange.convertFrom0to1 (clampToUnit (extra)));
    stateVariable.setCutoffFrequency (limitToNyquist (cutoffRange.convertFrom0to1 (clampToUnit (cutoff)), sampleRate));
}

void DelayEngine::applyOutputFilter (const StereoBlock& block, OutputFilter filter) noexcept
{
    if (filter == OutputFilter::none)
        return;

    updateOutputFilter();
    processStereo (stateVariable, block);
}
} // namespace Corvanta
