#pragma once

#include "modulation/BezierGraphControlsProcessor.h"
#include "presets/GraphPresetStore.h"

namespace Corvanta
{
/** Where the host's transport stands at the start of a block. */
struct SongPosition
{
    float quarterNotes = 0.0f;

    /** True if it got here from the last block by playing, and not by a jump. */
    bool playedOn = false;
};

/** One LFO: a drawn curve, read at a phase that follows the host's position. */
class BezierGraphProcessor : private BezierGraph::Definitions
{
public:
    /** The tree need not have been constructed yet. */
    BezierGraphProcessor (size_t graphIndex, ParameterTree&);

    void addParameters (ParameterList&) const;
    void prepare (const juce::AudioProcessorValueTreeState&, const juce::dsp::ProcessSpec&);
    void process (SongPosition, const juce::MidiBuffer&, const SharedProcessorState&) noexcept;

    /** The output, from 0 to 1. Call once a block: it steps the output filter. */
    float getValue() noexcept { return std::isnan (position) ? 0.0f : curve.nextValue (getPosition()); }

    float getPosition() const noexcept { return std::isnan (position) ? 0.0f : clampToUnit (position); }
    bool isBipolar() const noexcept { return controls.get().bipolar; }

    GraphPresetStore& getPresetStore() noexcept { return presets.presetStore; }

private:
    bool checkRetriggerControl() noexcept;
    bool scanMidiForRetrigger (const juce::MidiBuffer&) const noexcept;
    bool passedEndSince (float earlierPosition) const noexcept;
    void updateRate() noexcept;
    void updatePosition() noexcept;

    int retriggerNote;
    BezierGraphPresetProcessor presets;
    BezierGraphCurve curve;
    BezierGraphControlsProcessor controls;

    float position = 0.0f;
    float period = 1.0f, ppqPosition = 0.01f, retriggerPoint = 0.0f; // in quarter notes
    bool holdAtEnd = false, lastRetriggerState = false;
};
} // namespace Corvanta
