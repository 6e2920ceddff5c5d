#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace Corvanta
{
/** Two channels of audio, processed in place. */
using StereoBlock = juce::dsp::AudioBlock<float>;
using StereoFrame = std::array<float, 2>;

/** A host may send no samples. The controls step as ever, but the framework's processors assert on such a block. */
inline bool isEmpty (const StereoBlock& block) noexcept
{
    return block.getNumSamples() == 0;
}

/** Replaces every frame with step (frame).

    The framework's process() finishes one channel before it starts the other, and so waits on every
    step of a recursion. Side by side, the two channels' recursions overlap in the processor.
*/
template <typename Step>
void processFrames (const StereoBlock& block, Step&& step) noexcept
{
    if (isEmpty (block))
        return;

    auto *left = block.getChannelPointer (0), *right = block.getChannelPointer (1);

    for (size_t i = 0, count = block.getNumSamples(); i < count; ++i)
    {
        const auto output = step (StereoFrame { left[i], right[i] });
        left[i] = output[0];
        right[i] = output[1];
    }
}

/** One frame through anything that has the framework's processSample (channel, sample). */
template <typename Processor>
StereoFrame processFrame (Processor& processor, StereoFrame frame) noexcept
{
    return { processor.processSample (0, frame[0]), processor.processSample (1, frame[1]) };
}

template <typename Processor>
void processStereo (Processor& processor, const StereoBlock& block) noexcept
{
    processFrames (block, [&processor] (StereoFrame frame) { return processFrame (processor, frame); });

    if constexpr (requires { processor.snapToZero(); })
        processor.snapToZero();
}

template <typename Processor>
void processInPlace (Processor& processor, StereoBlock block) noexcept
{
    if (! isEmpty (block))
        processor.process (juce::dsp::ProcessContextReplacing (block));
}

/** The knobs reach 21 kHz at any sample rate, but a filter designed at or above Nyquist blows up. */
inline float limitToNyquist (float hertz, float sampleRate) noexcept
{
    return std::min (hertz, 0.49f * sampleRate);
}
} // namespace Corvanta
