#include "processor/TransitionFader.h"

namespace Corvanta
{
void TransitionFader::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = (float) spec.sampleRate;
    fadeOutGain.reset (spec.sampleRate, 0.08);
    fadeInGain.reset (spec.sampleRate, InletDefinitions::fadeInSeconds);
    startRamps();
    lowpass.prepare (spec);
}

void TransitionFader::startRamps() noexcept
{
    fadeOutGain.setCurrentAndTargetValue (1.0f);
    fadeOutGain.setTargetValue (0.0f);
    fadeInGain.setCurrentAndTargetValue (0.0f);
    fadeInGain.setTargetValue (1.0f);
}

void TransitionFader::process (const StereoBlock& block) noexcept
{
    if (isEmpty (block))
        return;

    if (isFadingOut)
    {
        lowpass.setCutoffFrequency (limitToNyquist (50.0f + 17000.0f * fadeOutGain.getCurrentValue(), sampleRate));
        processStereo (lowpass, block);
        block.multiplyBy (fadeOutGain);
    }

    if (isActive)
        block.multiplyBy (fadeInGain);
}

void TransitionFader::advance (SharedProcessorState& state) noexcept
{
    if (isFadingOut && fadeOutGain.getCurrentValue() < 0.025f)
    {
        isFadingOut = false;

        if (isActive)
        {
            state.fadedOut = true;
            return;
        }
    }

    if (state.fadeRequest && ! state.fadedOut)
    {
        if (! isFadingOut && ! isActive)
        {
            isFadingOut = isActive = true;
            startRamps();
        }
    }
    else if (isActive && ! isFadingOut && fadeInGain.getCurrentValue() > 0.99f)
    {
        isActive = state.fadedOut = state.fadeRequest = false;
    }
}
} // namespace Corvanta
