#pragma once

#include "definitions/InletMETADefinitions.h"
#include "definitions/ParameterList.h"
#include "definitions/ParameterValue.h"
#include "dsp/StereoBlock.h"
#include "modulation/RefreshDivider.h"

namespace Corvanta
{
/** The gain ahead of the inlets. It follows its parameter slowly: the glide takes one step a block. */
class MasterVolumeProcessor
{
public:
    static void addParameters (ParameterList& list)
    {
        list.addFloat (InletMETADefinitions::masterVolumeId, "Master Volume", { -64.0f, 24.0f, 0.01f }, 0.0f,
                       Automatable::yes);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
    {
        masterVolumeValue = { tree, InletMETADefinitions::masterVolumeId };
        levelSmoother.reset (spec.sampleRate, 0.005);
        levelSmoother.setCurrentAndTargetValue (masterVolumeValue.get());
        restoredLevel.store (noLevel, std::memory_order_relaxed); // a restore before this is in the parameter
        gain.prepare (spec);
        gain.setRampDurationSeconds (0.01);
    }

    /** Any thread, after a restored state: the next block stands at the restored level, as after a prepare. */
    void jumpToRestoredValue (const juce::AudioProcessorValueTreeState& tree) noexcept
    {
        restoredLevel.store (ParameterValue (tree, InletMETADefinitions::masterVolumeId).get(),
                             std::memory_order_release);
    }

    /** Call once a block; every eighth call reads the parameter. */
    void refreshTarget() noexcept
    {
        if (const auto level = restoredLevel.exchange (noLevel, std::memory_order_acquire); ! std::isnan (level))
            levelSmoother.setCurrentAndTargetValue (level);

        if (refresh.isDue())
            levelSmoother.setTargetValue (masterVolumeValue.get());
    }

    void process (const StereoBlock& block) noexcept
    {
        gain.setGainDecibels (levelSmoother.getNextValue());
        processInPlace (gain, block);
    }

private:
    ParameterValue masterVolumeValue;
    RefreshDivider refresh { .limit = 2 * InletDefinitions::refreshFactor, .refreshCounter = 100 };
    juce::SmoothedValue<float> levelSmoother; // dB

    // The value itself, handed over with release and acquire, so that the block that takes it also sees the restored
    // parameter on a weakly ordered processor.
    static constexpr auto noLevel = std::numeric_limits<float>::quiet_NaN();
    std::atomic<float> restoredLevel { noLevel };
    juce::dsp::Gain<float> gain;
};
} // namespace Corvanta
