#pragma once

#include <juce_dsp/juce_dsp.h>

namespace Corvanta
{
/** A limiter that can sit inside a feedback loop, since it works one sample at a time. */
class TwoStageLimiter
{
public:
    void setThreshold (float newThresholdDb);
    void setRelease (float newReleaseMs);

    void prepare (const juce::dsp::ProcessSpec&);
    void reset();

    /** The result lies between -1 and 1. */
    float processSample (int channel, float input) noexcept
    {
        const auto compressed = secondStage.processSample (channel, firstStage.processSample (channel, input));
        return juce::jlimit (-1.0f, 1.0f, compressed * outputVolume.getNextValue());
    }

private:
    void update();

    juce::dsp::Compressor<float> firstStage, secondStage;
    juce::SmoothedValue<float> outputVolume;
    double sampleRate = 44100.0;
    float thresholdDb = -10.0f, releaseMs = 100.0f;
};
} // namespace Corvanta
