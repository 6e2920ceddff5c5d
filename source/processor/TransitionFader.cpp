#include "processor/TransitionFader.h"

namespace Corvanta
{
void TransitionFader::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = (float) spec.sampleRate;
    fadeOutGain.reset (spec.sampleRate, 0.08);
    fadeInGain.reset (spec.sampleRate, InletDefinitions::fadeInSeconds);
    startFadeOut();
    startFadeIn();

    for (auto& filter : lowpass)
        filter.prepare ({ spec.sampleRate, spec.maximumBlockSize, 1 });
}

void TransitionFader::startFadeOut() noexcept
{
    fadeOutGain.setCurrentAndTargetValue (1.0f);
    fadeOutGain.setTargetValue (0.0f);
}

void TransitionFader::startFadeIn() noexcept
{
    fadeInGain.setCurrentAndTargetValue (0.0f);
    fadeInGain.setTargetValue (1.0f);
}

void TransitionFader::process (const StereoBlock& block) noexcept
{
    if (isEmpty (block))
        return;

    if (isFadingOut)
    {
        // A stale state would jump at full level; the signal's own is where a closing low-pass stands.
        if (std::exchange (startsFromSignal, false))
            for (size_t channel = 0; channel < lowpass.size(); ++channel)
                lowpass[channel].reset (block.getSample ((int) channel, 0));

        const auto cutoff = limitToNyquist (50.0f + 17000.0f * fadeOutGain.getCurrentValue(), sampleRate);

        for (auto& filter : lowpass)
            filter.setCutoffFrequency (cutoff);

        processFrames (block,
                       [this] (StereoFrame frame) -> StereoFrame {
                           return { lowpass[0].processSample (0, frame[0]), lowpass[1].processSample (0, frame[1]) };
                       });

        for (auto& filter : lowpass)
            filter.snapToZero();

        block.multiplyBy (fadeOutGain);
    }
    else if (isActive)
    {
        block.multiplyBy (fadeInGain);
    }
}

void TransitionFader::advance (SharedProcessorState& state) noexcept
{
    // A fade-out only runs within a transition, so the transition goes on with its fade-in.
    if (isFadingOut && fadeOutGain.getCurrentValue() < 0.025f)
    {
        isFadingOut = false;
        state.fadedOut = true;
        startFadeIn();
        return;
    }

    // The inlets have switched in this block, so from now on a new request waits for a transition of its own.
    state.fadedOut = false;

    if (isActive)
    {
        if (! isFadingOut && fadeInGain.getCurrentValue() > 0.99f)
            isActive = state.fadeRequest = false;
    }
    else if (state.fadeRequest)
    {
        isFadingOut = isActive = startsFromSignal = true;
        startFadeOut();
    }
}
} // namespace Corvanta
