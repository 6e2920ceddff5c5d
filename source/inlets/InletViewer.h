#pragma once

#include "dsp/InletKnobs.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** Draws an inlet's magnitude response, a curve for each channel, as it moves with the modulation.

    It runs knobs and engines of its own on the message thread, and never touches the processor's.
*/
class InletViewer : public juce::Component, public juce::Timer, protected InletDefinitions
{
public:
    void paint (juce::Graphics&) final;
    void timerCallback() final;

    /** The outline of one channel's response, from left to right, in the viewer's own coordinates. */
    using Curve = std::vector<juce::Point<float>>;
    Curve computeCurve (int channel);

protected:
    static constexpr juce::dsp::ProcessSpec spec { 44100.0, 512, numChannels };
    static constexpr int fftOrder = 10;
    static constexpr size_t numBins = 1 << fftOrder;

    /** An impulse response; or, in its first half, the magnitudes of one. */
    using Response = std::array<float, 2 * numBins>;

    InletViewer (const InletIds&, const juce::AudioProcessorValueTreeState&, const SharedProcessorState&,
                 const juce::String& imagePath);

    /** Hands the values and the type to the engines. Returns true if the picture is to be drawn again. */
    virtual bool updateEngines (bool hasChanged) = 0;

    /** `side` is how far the pan favours the channel, from 0 to 1. The points may lie outside the viewer. */
    virtual Curve traceResponse (int channel, float side) = 0;
    virtual juce::ColourGradient getFill (int channel) const = 0;

    struct SpectrumScale
    {
        float gain, unitsPerDecibel, width, depth;
    };

    Curve traceSpectrum (Response& impulseResponse, const SpectrumScale&) const;

    /** The height spans 72 units with 0 in the middle; `depth` then scales the distance from the top. */
    float yForUnits (float units, float depth) const noexcept;

    /** From the tint, as far as the mix is turned up, down to a faint grey. */
    juce::ColourGradient makeFill (juce::Colour tint, juce::uint8 alpha, int top) const;

    KnobValues values {};
    int typeIndex = -1;

private:
    const SharedProcessorState& sharedState;
    const ParameterValue typeValue;
    const juce::String imagePath;
    InletKnobs controlProcessors;
    juce::dsp::FFT fft { fftOrder };
};
} // namespace Corvanta
