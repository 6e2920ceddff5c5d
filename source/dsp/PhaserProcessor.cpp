/*
 * Drives the flanger and phaser engine from the inlet's knobs. In each block updateParameters()
 * settles the type and the gate's target, then process() keeps the dry signal, reads the knobs,
 * filters, runs the engine and the shared output stages, and applies the gate last.
 */
#include "dsp/PhaserProcessor.h"

namespace Corvanta
{
// The base class keeps a reference to this description, so it must outlive every processor; static
// storage sees to that.
static constexpr InletProcessor::Description phaserInlet {
    .ids = phaserInletIds,
    .knobs = { { { "Phaser Cutoff", 0.5f },
                 { "Phaser Feedback", 0.5f },
                 { "Phaser Pan", 0.5f },
                 { "Phaser Gain", 1.0f },
                 { "Phaser Extra", 0.5f },
                 { "Phaser Mix", 1.0f } } },
    .getTypeNames = InletFLNGRDefinitions::getAllFlangerNames,
    .typeParameterName = " flanger selections",
    .defaultType = 1, // P4
    .compressorRatio = 3.0f,
};

PhaserProcessor::PhaserProcessor() : InletProcessor (phaserInlet) {}

void PhaserProcessor::prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
{
    prepareInlet (tree, spec);

    inputHighPass.prepare (spec);
    inputHighPass.setCutoffFrequency (limitToNyquist (225.0f, (float) spec.sampleRate));
    inputHighPass.setType (juce::dsp::FirstOrderTPTFilterType::highpass);

    setEngineControls (knobs.lastRead());
    mixer.setWetMixProportion (knobs.lastRead()[mixKnob]);
    dsp.prepare (spec);

    // Closing takes five seconds in a straight line, so the gate is at 0.5 after 2.5 seconds.
    // Setting the same target again in later blocks does not restart the ramp.
    transportGate.reset (spec.sampleRate, 5.0);
    transportGate.setCurrentAndTargetValue (1.0f);
}

void PhaserProcessor::updateParameters (SharedProcessorState& state) noexcept
{
    updateControls (state);
    dsp.setType (selectedType);

    // The real pan replaces this one before a sample passes. What stays is that the panner's
    // ramp starts anew in every block, which gives this inlet's pan its slower, curved glide.
    panner.setPan (knobs.lastRead()[panKnob]);

    if (state.isPlaying)
        transportGate.setCurrentAndTargetValue (1.0f);
    else
        transportGate.setTargetValue (0.0f);
}

void PhaserProcessor::process (const StereoBlock& block) noexcept
{
    // Taken before the high-pass, so the dry part of the mix keeps its low end.
    mixer.pushDrySamples (block);
    // Must come before processOutput(), which uses the values read here.
    setEngineControls (knobs.read());
    processStereo (inputHighPass, block);
    dsp.process (block, selectedType);
    processOutput (block);

    if (! isEmpty (block))
        block.multiplyBy (transportGate);
}

void PhaserProcessor::setEngineControls (const KnobValues& values) noexcept
{
    dsp.setControls (values[cutoffKnob], 0.95f * values[feedbackKnob], values[extraKnob]);
}
} // namespace Corvanta
