/*
 * Runs the shared stages around an engine that the derived class supplies. prepareInlet() binds
 * the knobs and the type to the parameter tree. After that, updateControls() comes before the
 * engine in each block and processOutput() after it. Both prepareInlet() and processOutput() take
 * positions from knobs.lastRead(), so the derived class must call knobs.read() in between for the
 * output stages to follow the current block.
 */
#include "dsp/InletProcessor.h"

#include "modulation/BindableButtonProcessor.h"

namespace Corvanta
{
void InletProcessor::addParameters (ParameterList& list) const
{
    const auto& ids = description.ids;
    knobs.addParameters (list, description.knobs);

    for (size_t i = 0; i < numInletToggles; ++i)
        BindableButtonProcessor (ids.toggle (i)).addParameters (list);

    const auto owner = ParameterNames::channelName (ids.idMiddle) + " " + ParameterNames::inletName (ids.idPrefix);
    list.addChoice (ids.type(), owner + description.typeParameterName, description.getTypeNames(),
                    description.defaultType);
}

void InletProcessor::prepareInlet (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
{
    knobs.prepare (tree);
    typeValue = { tree, description.ids.type() };
    selectedType = juce::roundToInt (typeValue.get());

    gain.prepare (spec);
    gain.setRampDurationSeconds (gainRampSeconds);
    panner.prepare (spec);
    panner.setRule (pannerRule);
    setPan (knobs.lastRead()[panKnob]);
    mixer.prepare (spec);
    mixer.setMixingRule (mixingRule);

    outputCompressor.prepare (spec);
    outputCompressor.setAttack (0.0f);
    outputCompressor.setRelease (50.0f);
    outputCompressor.setRatio (description.compressorRatio);
    outputCompressor.setThreshold (-2.0f);
}

void InletProcessor::updateControls (SharedProcessorState& state) noexcept
{
    // With type 1 selected and 4 wanted, each call raises fadeRequest again until one finds
    // fadedOut set. That call adopts 4, and the next one no longer asks for a fade.
    if (const auto wantedType = juce::roundToInt (typeValue.get()); wantedType != selectedType)
    {
        state.fadeRequest = true;

        if (state.fadedOut)
            selectedType = wantedType;
    }

    knobs.updateModulation (state);
}

void InletProcessor::processOutput (const StereoBlock& block) noexcept
{
    const auto& values = knobs.lastRead();

    gain.setGainLinear (values[gainKnob]);
    setPan (values[panKnob]);
    mixer.setWetMixProportion (values[mixKnob]);

    if (isEmpty (block))
        return;

    processInPlace (gain, block);
    processInPlace (panner, block);
    mixer.mixWetSamples (block);
    // Comes after the mix, so the compressor acts on the dry signal too.
    processStereo (outputCompressor, block);
}
} // namespace Corvanta
