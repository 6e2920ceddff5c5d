#pragma once

#include "dsp/InletFLNGProcessor.h"
#include "dsp/InletProcessor.h"

namespace Corvanta
{
/** The comb/flanger/phaser inlet. Its last stage is the gate that silences the plug-in after the transport stops. */
class PhaserProcessor : public InletProcessor
{
public:
    PhaserProcessor();

    void prepare (const juce::AudioProcessorValueTreeState&, const juce::dsp::ProcessSpec&);

    /** Call once a block, before process(). */
    void updateParameters (SharedProcessorState&) noexcept;
    void process (const StereoBlock&) noexcept;

private:
    void setEngineControls (const KnobValues&) noexcept;

    juce::dsp::FirstOrderTPTFilter<float> inputHighPass;
    InletFLNGProcessor dsp;
    juce::SmoothedValue<float> transportGate;
};
} // namespace Corvanta
