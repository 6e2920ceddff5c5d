#pragma once

#include "dsp/InletFLNGProcessor.h"
#include "inlets/InletViewer.h"

namespace Corvanta
{
/** The comb/flanger/phaser's response, measured on an impulse.

    The phasers run as they sound. The combs and flangers have delays and feedback of the viewer's own,
    and no engine is cleared between two runs, so the picture is a likeness and not a measurement.
*/
class InletFLNGViewer final : public InletViewer, private InletFLNGRDefinitions
{
public:
    InletFLNGViewer (const juce::AudioProcessorValueTreeState&, const SharedProcessorState&, const AssetPaths&);

private:
    bool updateEngines (bool hasChanged) override;
    Curve traceResponse (int channel, float side) override;
    juce::ColourGradient getFill (int channel) const override;

    static void simulateImpulse (PhaserEngine&, int channel, Response&);
    static void simulateImpulse (CombEngine&, int channel, Response&);
    static void simulateImpulse (FlangerEngine&, int channel, Response&);

    InletFLNGProcessor engines;
    int repaintCounter = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InletFLNGViewer)
};
} // namespace Corvanta
