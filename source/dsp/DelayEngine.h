#pragma once

#include "definitions/InletDefinitions.h"
#include "definitions/InletFLNGRDefinitions.h"
#include "dsp/StereoBlock.h"
#include "dsp/TwoStageLimiter.h"

namespace Corvanta
{
/** What the comb and the flanger have in common: a delay line fed back through a limiter, and an output filter.
    The building blocks are public because the response viewer wires them up in its own way.
*/
class DelayEngine : protected InletDefinitions, protected InletFLNGRDefinitions
{
public:
    /** A positive type outputs the delayed signal, a negative one the delayed signal minus the input. */
    enum class Polarity
    {
        positive,
        negative
    };

    enum class OutputFilter
    {
        none,
        lowPass,
        highPass
    };

    void prepare (const juce::dsp::ProcessSpec&);

    /** Tunes the output filter to the cutoff and the extra control. */
    void updateOutputFilter() noexcept;

    float getMaxDelaySamples() const noexcept { return (float) delayLine.getMaximumDelayInSamples(); }

    /** The next length of the gliding delay. Once it has settled it is a whole number of samples. */
    float nextDelay() noexcept
    {
        const auto delay = delaySmoother.getNextValue();
        return delaySmoother.isSmoothing() ? delay : std::trunc (delay);
    }

    /** All three are knob positions. The cutoff moves the delay and the output filter together. */
    float cutoff = 0.0f, feedback = 0.0f, extra = 0.5f;

    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Lagrange3rd> delayLine;
    juce::SmoothedValue<float> delaySmoother;
    juce::dsp::StateVariableTPTFilter<float> stateVariable;
    TwoStageLimiter limiter;

protected:
    explicit DelayEngine (float capacitySeconds) : maxDelaySeconds (capacitySeconds) {}

    /** A new type starts with an empty line, so that no echo of the old one is heard. */
    void adoptType (int newType, OutputFilter) noexcept;

    float getFeedbackGain() const noexcept { return 0.75f * feedbackRange.convertFrom0to1 (clampToUnit (feedback)); }
    float limitDelay (float delay, float least) const noexcept
    {
        return juce::jlimit (least, getMaxDelaySamples(), delay);
    }

    struct Loop
    {
        float feedbackGain;
        Polarity polarity;
        float ceiling = std::numeric_limits<float>::infinity();
    };

    StereoFrame stepDelay (StereoFrame frame, StereoFrame delays, const Loop& loop) noexcept
    {
        for (size_t i = 0; i < frame.size(); ++i)
        {
            const auto channel = (int) i;
            const auto delayed = delayLine.popSample (channel, delays[i]);
            const auto fedBack = frame[i] - limiter.processSample (channel, loop.feedbackGain * delayed);

            delayLine.pushSample (channel, std::clamp (fedBack, -loop.ceiling, loop.ceiling));
            frame[i] = loop.polarity == Polarity::positive ? delayed : delayed - frame[i];
        }

        return frame;
    }

    void applyOutputFilter (const StereoBlock&, OutputFilter) noexcept;

    float sampleRate = 44100.0f;
    int type = -1;

private:
    float maxDelaySeconds;
};
} // namespace Corvanta
