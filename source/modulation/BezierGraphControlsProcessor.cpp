/*
 * Declares a graph's playback parameters and gathers their values into one struct, handed out by
 * get(). addParameters() registers the parameters, prepare() then binds to them in the finished
 * tree, and each update() advances the modulated rate and takes a fresh snapshot. The snap mode
 * and view grid are registered here but not read by this class.
 */
#include "modulation/BezierGraphControlsProcessor.h"

namespace Corvanta
{
BezierGraphControlsProcessor::BezierGraphControlsProcessor (const juce::String& id)
    : graphId (id),
      rateControl (BindableIds::forGraphRate (id))
{
}

void BezierGraphControlsProcessor::addParameters (ParameterList& list) const
{
    const auto name = ParameterNames::graphName (graphId);
    const juce::StringArray gridSizes (gridSizeNames.data(), (int) gridSizeNames.size());

    rateControl.addParameters (list, {}, 0.4f, BindableSliderProcessor::NamePrefix::owner);
    list.addInt (graphId + snapId, name + " snap mode", 1, 0, Automatable::no);
    list.addInt (graphId + oneShotId, name + " oneshot mode", 1, 0, Automatable::no);
    list.addInt (graphId + directionId, name + " uni/bi directional mode", 1, 0, Automatable::no);
    // The default is found by name, so "8" has to stay among gridSizeNames: indexOf() returns -1
    // for a missing string.
    list.addChoice (graphId + gridModeId, name + " view grid", gridSizes, gridSizes.indexOf ("8"));
    list.addInt (graphId + tempoLockId, name + " tempo lock", 1, 1, Automatable::no);
    list.addInt (graphId + midiRetriggerId, name + " midi retrigger", 1, 1, Automatable::no);
    // update() passes the stored number on as a TempoMode, so reordering that enum changes what
    // saved settings mean.
    list.addInt (graphId + InletMETADefinitions::tempoModeId, name + " tempo mode", triple, plain, Automatable::no);
    list.addFloat (graphId + retriggerId, name + " retrigger", { 0.0f, 1.0f, 0.01f }, 0.0f, Automatable::yes);
}

void BezierGraphControlsProcessor::prepare (const juce::AudioProcessorValueTreeState& tree)
{
    rateControl.prepare (tree);
    // Sets the current value as well as the target, so the first reading is the real rate;
    // rateControl must be prepared by then.
    rateHolder.setCurrentAndTargetValue (rateControl.nextModulatedValue());
    oneShotValue = { tree, graphId + oneShotId };
    bipolarValue = { tree, graphId + directionId };
    tempoLockValue = { tree, graphId + tempoLockId };
    midiRetriggerValue = { tree, graphId + midiRetriggerId };
    retriggerValue = { tree, graphId + retriggerId };
    tempoModeValue = { tree, graphId + InletMETADefinitions::tempoModeId };
    readValues();
}

void BezierGraphControlsProcessor::update (const SharedProcessorState& state) noexcept
{
    rateControl.updateModulation (state);
    // The target is set before readValues() takes the holder's next value, so a new rate counts in
    // this same update.
    rateHolder.setTargetValue (rateControl.nextModulatedValue());
    readValues();
    values.tempoMode = tempoModeValue.getInt();
}

void BezierGraphControlsProcessor::readValues() noexcept
{
    values.rate = rateHolder.getNextValue();
    values.oneShot = oneShotValue.isOn();
    values.bipolar = bipolarValue.isOn();
    values.tempoLock = tempoLockValue.isOn();
    values.midiRetrigger = midiRetriggerValue.isOn();
    values.retrigger = retriggerValue.isOn();
}
} // namespace Corvanta
