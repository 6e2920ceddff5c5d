#pragma once

#include "definitions/SharedProcessorState.h"
#include "dsp/StereoBlock.h"

namespace Corvanta
{
/** Takes the input down, under a closing low-pass, while an inlet changes its type.

    A fade-out of 80 ms takes the input to silence; the inlets switch; then a fade-in of 240 ms brings it
    back. A change asked for while the level rises waits for the fade-in to end, and then has a switch
    of its own.
*/
class TransitionFader
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void process (const StereoBlock&) noexcept;

    /** Call once a block, after the inlets have made their requests. */
    void advance (SharedProcessorState&) noexcept;

private:
    void startFadeOut() noexcept;
    void startFadeIn() noexcept;

    juce::SmoothedValue<float> fadeInGain, fadeOutGain;
    std::array<juce::dsp::FirstOrderTPTFilter<float>, 2> lowpass; // one a channel, so each can start from its own
    float sampleRate = 44100.0f;
    bool isActive = true, isFadingOut = false; // a new instance rises from silence
    bool startsFromSignal = false;
};
} // namespace Corvanta
