#pragma once

#include "definitions/SharedProcessorState.h"
#include "dsp/StereoBlock.h"

namespace Corvanta
{
/** Takes the input down, under a closing low-pass, while an inlet changes its type.

    A fade-out of 80 ms and a fade-in of 240 ms start together. When the first has ended the inlets
    switch, and from then on only the second applies.
*/
class TransitionFader
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void process (const StereoBlock&) noexcept;

    /** Call once a block, after the inlets have made their requests. */
    void advance (SharedProcessorState&) noexcept;

private:
    void startRamps() noexcept;

    juce::SmoothedValue<float> fadeInGain, fadeOutGain;
    juce::dsp::FirstOrderTPTFilter<float> lowpass;
    float sampleRate = 44100.0f;
    bool isActive = false;
    bool isFadingOut = true; // a new instance starts with a fade-out of its own
};
} // namespace Corvanta
