#pragma once

#include <juce_dsp/juce_dsp.h>

namespace Corvanta
{
/** The framework's ladder filter, one sample at a time. Its smoothers advance on every call, for either channel. */
class SteppedLadderFilter : public juce::dsp::LadderFilter<float>
{
public:
    float processSample (float input, size_t channel) noexcept
    {
        updateSmoothers();
        return LadderFilter::processSample (input, channel);
    }
};
} // namespace Corvanta
