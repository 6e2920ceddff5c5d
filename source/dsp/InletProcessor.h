#pragma once

#include "dsp/InletKnobs.h"
#include "dsp/StereoBlock.h"

namespace Corvanta
{
/** What the two inlets have in common: the parameters, the click-free type switch,
    and the gain, pan, mix and compressor that follow the engine.
*/
class InletProcessor : protected InletDefinitions
{
public:
    struct Description
    {
        const InletIds& ids;
        InletKnobs::Descriptions knobs;
        juce::StringArray (*getTypeNames)();
        const char* typeParameterName;
        int defaultType;
        float compressorRatio;
    };

    void addParameters (ParameterList&) const;

protected:
    explicit InletProcessor (const Description& inlet) : knobs (inlet.ids), description (inlet) {}

    /** Adopts the selected type at once. */
    void prepareInlet (const juce::AudioProcessorValueTreeState&, const juce::dsp::ProcessSpec&);

    /** Updates the knobs' modulation. A new type is requested from the fader, and adopted once it has faded out. */
    void updateControls (SharedProcessorState&) noexcept;

    void setPan (float position) noexcept { panner.setPan (panRange.convertFrom0to1 (position)); }

    /** Follows mixer.pushDrySamples() and the engine. */
    void processOutput (const StereoBlock&) noexcept;

    InletKnobs knobs;
    int selectedType = 0;
    juce::dsp::Panner<float> panner;
    juce::dsp::DryWetMixer<float> mixer;

private:
    const Description& description;
    ParameterValue typeValue;
    juce::dsp::Gain<float> gain;
    juce::dsp::Compressor<float> outputCompressor;
};
} // namespace Corvanta
