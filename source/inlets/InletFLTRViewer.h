#pragma once

#include "dsp/FilterEngines.h"
#include "inlets/InletViewer.h"

namespace Corvanta
{
/** The filter's response: worked out from the sections' coefficients, or measured on an impulse where there are none. */
class InletFLTRViewer final : public InletViewer, private InletFLTRDefinitions
{
public:
    InletFLTRViewer (const juce::AudioProcessorValueTreeState&, const SharedProcessorState&, const AssetPaths&);

private:
    bool updateEngines (bool hasChanged) override;
    Curve traceResponse (int channel, float side) override;
    juce::ColourGradient getFill (int channel) const override;

    int getDrawnType() const noexcept;
    Curve computeImpulseSpectrum (int channel, float side);
    Curve traceMagnitudes (float side);

    FilterEngines engines;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InletFLTRViewer)
};
} // namespace Corvanta
