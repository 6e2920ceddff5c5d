#pragma once

#include "modulation/PointContainerProcessor.h"

namespace Corvanta
{
/** The curve of a graph, with the filter that its output passes once a block. */
class BezierGraphCurve : public PointContainerProcessor
{
public:
    using PointContainerProcessor::PointContainerProcessor;

    void prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
    {
        constexpr auto responseMs = 0.025f;

        PointContainerProcessor::prepare (tree);
        outputFilter.prepare ({ spec.sampleRate, spec.maximumBlockSize, 1 });
        outputFilter.setAttackTime (responseMs);
        outputFilter.setReleaseTime (responseMs);
    }

    /** The output, from 0 to 1, at a phase from 0 to 1. */
    float nextValue (float phase) noexcept
    {
        return 1.0f - clampToUnit (outputFilter.processSample (0, heightAt (phase)));
    }

private:
    juce::dsp::BallisticsFilter<float> outputFilter;
};

/** The response curve of a binding slot. */
class MiniBezierGraphCurve : public MiniPointContainerProcessor
{
public:
    using MiniPointContainerProcessor::MiniPointContainerProcessor;

    /** A curve that has not been drawn leaves the value as it is. */
    float shape (float value) noexcept { return activePointCount() >= 2 ? 1.0f - heightAt (value) : value; }
};
} // namespace Corvanta
