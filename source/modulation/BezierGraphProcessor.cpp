/*
 * Turns the host's song position into a graph's phase, once a block. process() takes in the new
 * position and controls, lets a restart move the retrigger point, derives period and phase from
 * these, and only then decides whether a one-shot has ended. The order matters: the end test needs
 * this block's phase and period, and a hold overwrites the phase that updatePosition() has just
 * computed.
 */
#include "modulation/BezierGraphProcessor.h"

namespace Corvanta
{
// presets comes first in the class, so its graphId exists by the time curve and controls are built
// from it.
BezierGraphProcessor::BezierGraphProcessor (size_t graphIndex, ParameterTree& tree)
    : retriggerNote ((int) graphIndex),
      presets { { InletMETADefinitions::graphIds[graphIndex], tree } },
      curve (presets.presetStore.graphId),
      controls (presets.presetStore.graphId)
{
}

void BezierGraphProcessor::addParameters (ParameterList& list) const
{
    presets.addParameters (list);
    curve.addParameters (list);
    controls.addParameters (list);
}

void BezierGraphProcessor::prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
{
    curve.prepare (tree, spec);
    controls.prepare (tree);
    // Starting from the current state means that the first block restarts the graph only if the
    // control has changed since.
    lastRetriggerState = controls.get().retrigger;
    updateRate();
    updatePosition();
}

void BezierGraphProcessor::process (SongPosition song, const juce::MidiBuffer& midi,
                                    const SharedProcessorState& state) noexcept
{
    constexpr auto endOfCycle = 0.9875;
    constexpr auto heldPosition = 0.9999f;

    const auto lastPpqPosition = std::exchange (ppqPosition, song.quarterNotes);
    curve.refreshPoints();
    controls.update (state);

    if (checkRetriggerControl() || scanMidiForRetrigger (midi))
    {
        holdAtEnd = false;
        retriggerPoint = ppqPosition;
    }

    updateRate();
    updatePosition();

    // Phases from 0.9875 count as the end, since a block rarely lands on it exactly. A block that
    // steps over this stretch is caught by passedEndSince(), but only if the host played there: a
    // jump ends nothing.
    const auto isAtEnd = (double) position >= endOfCycle;
    const auto hasEnded = isAtEnd || (song.playedOn && passedEndSince (lastPpqPosition));
    // Once set, the hold lasts until a restart clears it or one-shot is switched off.
    holdAtEnd = controls.get().oneShot && (holdAtEnd || hasEnded);

    // One cycle after a restart, a tempo-locked graph falls back onto the song's grid.
    if (hasEnded && controls.get().tempoLock && retriggerPoint >= 0.0f)
        retriggerPoint = 0.0f;

    if (holdAtEnd)
        position = heldPosition;
}

bool BezierGraphProcessor::checkRetriggerControl() noexcept
{
    const auto state = controls.get().retrigger;
    // A change in either direction restarts the graph, so the control works as a toggle and not as
    // a gate.
    return std::exchange (lastRetriggerState, state) != state;
}

bool BezierGraphProcessor::scanMidiForRetrigger (const juce::MidiBuffer& midi) const noexcept
{
    if (! controls.get().midiRetrigger)
        return false;

    // The raw bytes, since a MidiMessage would allocate for a long event.
    for (const auto event : midi)
        if (event.numBytes >= 3 && (event.data[0] & 0xf0) == 0x90 && event.data[1] == retriggerNote
            && event.data[2] != 0)
            return true;

    return false;
}

bool BezierGraphProcessor::passedEndSince (float earlierPosition) const noexcept
{
    // With a period of 4 and a retrigger point of 2, going from 5.9 to 6.1 moves from cycle 0 to
    // cycle 1. Positions before the retrigger point count as cycle 0.
    const auto cycleAt = [this] (float quarterNotes)
    { return std::floor ((double) std::max (0.0f, quarterNotes - retriggerPoint) / (double) period); };

    return cycleAt (ppqPosition) > cycleAt (earlierPosition);
}

void BezierGraphProcessor::updateRate() noexcept
{
    // 1.33, not 4/3: saved projects depend on this period.
    constexpr auto dottedFactor = 1.5f, tripleFactor = 1.33f;
    const auto& values = controls.get();

    if (! values.tempoLock)
    {
        period = freePeriod (values.rate);
        return;
    }

    period = lockedPeriod (values.rate);

    if (values.tempoMode == BezierGraphControlsProcessor::dotted)
        period *= dottedFactor;
    else if (values.tempoMode == BezierGraphControlsProcessor::triple)
        period *= tripleFactor;
}

void BezierGraphProcessor::updatePosition() noexcept
{
    // At 7 quarter notes, with a retrigger point of 1 and a period of 4, this gives 2 / 4 = 0.5.
    // Before the retrigger point it is negative, which getPosition() clamps to 0.
    position = std::fmod (ppqPosition - retriggerPoint, period) / period;
}
} // namespace Corvanta
