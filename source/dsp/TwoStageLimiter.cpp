/*
 * Sets up two compressors in series and the gain that makes up for them. Both setters store their
 * value and reapply all the settings through update().
 */
#include "dsp/TwoStageLimiter.h"

namespace Corvanta
{
void TwoStageLimiter::setThreshold (float newThresholdDb)
{
    thresholdDb = newThresholdDb;
    update();
}

void TwoStageLimiter::setRelease (float newReleaseMs)
{
    releaseMs = newReleaseMs;
    update();
}

void TwoStageLimiter::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    firstStage.prepare (spec);
    secondStage.prepare (spec);
    // Comes before reset(), which makes the volume jump to its target: the first sample then has
    // the full make-up gain, without a ramp.
    update();
    reset();
}

void TwoStageLimiter::reset()
{
    firstStage.reset();
    secondStage.reset();
    outputVolume.reset (sampleRate, 0.001);
}

void TwoStageLimiter::update()
{
    firstStage.setThreshold (-10.0f);
    firstStage.setRatio (4.0f);
    firstStage.setAttack (2.0f);
    firstStage.setRelease (200.0f);

    secondStage.setThreshold (thresholdDb);
    secondStage.setRatio (1000.0f);
    secondStage.setAttack (0.001f);
    secondStage.setRelease (releaseMs);

    // About 1.54, or 3.75 dB: half of the 7.5 dB that a ratio of 4 above -10 dB takes from a
    // steady 0 dB signal.
    const auto firstStageMakeUp = (float) std::pow (10.0, 0.1875);
    outputVolume.setTargetValue (firstStageMakeUp * juce::Decibels::decibelsToGain (-thresholdDb));
}
} // namespace Corvanta
