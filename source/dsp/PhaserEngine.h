#pragma once

#include "definitions/InletDefinitions.h"
#include "dsp/SteppedLadderFilter.h"
#include "dsp/StereoBlock.h"

#include <span>

namespace Corvanta
{
/** A chain of all-pass stages with feedback around it. The PN types first cut notches with a bank of ladders. */
class PhaserEngine : private InletDefinitions
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** Takes a flat index of the phaser family. The filters keep their state. */
    void setType (int type) noexcept;

    void process (const StereoBlock&) noexcept;

    /** Runs one channel alone, for the response viewer. */
    void processChannel (int channel, std::span<float> samples) noexcept;

    float cutoff = 250.0f; // Hz
    float feedback = 1.0f;

private:
    static constexpr size_t maxStages = 32, maxNotches = 8;

    void updateCoefficients() noexcept;
    float cutNotches (int channel, float input) noexcept;

    std::array<juce::dsp::FirstOrderTPTFilter<float>, maxStages> allPassStages;
    std::array<SteppedLadderFilter, maxNotches> ladders;
    size_t stageCount = 2, notchCount = 0;
    float sampleRate = 44100.0f, feedbackGain = 0.0f;
    StereoFrame lastOutput {};
};
} // namespace Corvanta
