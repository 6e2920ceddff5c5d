/*
 * Turns the filter's knob values and type into the curves that the base class paints. A timer tick
 * hands the values to this viewer's own engines through updateEngines(), and painting later asks
 * traceResponse() for one channel at a time. State-variable types are measured by running an
 * impulse through the engine; the others are computed column by column from the engine's
 * magnitudes.
 */
#include "inlets/InletFLTRViewer.h"

#include "style/SillyColors.h"

namespace Corvanta
{
InletFLTRViewer::InletFLTRViewer (const juce::AudioProcessorValueTreeState& tree, const SharedProcessorState& state,
                                  const AssetPaths& assets)
    : InletViewer (filterInletIds, tree, state, assets[UIAssetTable::filterViewer])
{
    // The engines must be prepared before this first tick, which gives them their controls and
    // type ahead of any painting.
    engines.prepare (spec);
    timerCallback();
}

// A ladder is not linear and so has no one response; the plain 24 dB type stands in for it.
int InletFLTRViewer::getDrawnType() const noexcept
{
    constexpr int standIns[] { lp24, bp24, hp24 };
    // The subtraction needs the ladder types to be consecutive and in the order of standIns:
    // ladderLp24 + 1 gives index 1, bp24.
    return ClassicFilterEngine::isLadder (typeIndex) ? standIns[typeIndex - ladderLp24] : typeIndex;
}

// Ignoring the flag and returning true makes each tick repaint, even with nothing turned.
bool InletFLTRViewer::updateEngines (bool)
{
    const auto cutoff = values[cutoffKnob];

    engines.setControls (clampFrequency (cutoffRange.convertFrom0to1 (cutoff)), cutoff, values[resonanceKnob],
                         values[extraKnob]);
    engines.setType (getDrawnType());
    engines.updateSelectedEngine (getDrawnType());
    return true;
}

InletViewer::Curve InletFLTRViewer::traceResponse (int channel, float side)
{
    return ClassicFilterEngine::isStateVariable (typeIndex) ? computeImpulseSpectrum (channel, side)
                                                            : traceMagnitudes (side);
}

InletViewer::Curve InletFLTRViewer::computeImpulseSpectrum (int channel, float side)
{
    std::array<Response, numChannels> responses {};
    float* const channels[] { responses[0].data(), responses[1].data() };

    // Only the drawn channel gets the impulse; the other stays silent but completes the
    // two-channel block the engine is given.
    channels[channel][0] = 1.0f;
    engines.processSelectedType ({ channels, responses.size(), responses[0].size() }, typeIndex);

    return traceSpectrum (responses[(size_t) channel], { .gain = 0.25f * values[gainKnob] + 0.35f,
                                                         .unitsPerDecibel = std::pow (10.0f, 0.3f),
                                                         .width = 1.3f * (float) getWidth(),
                                                         .depth = 0.75f + 0.4f * side });
}

InletViewer::Curve InletFLTRViewer::traceMagnitudes (float side)
{
    // 10^0.15 is about 1.41, so turning the gain from 0 to 1 stretches the curve from about 1.06
    // to 1.41 units per decibel, while 0 dB stays put.
    const auto unitsPerDecibel = std::pow (10.0f, 0.15f) * (0.75f + 0.25f * values[gainKnob]);
    Curve curve;

    const auto trace = [&] (const auto& engine)
    {
        for (int column = 0; column < getWidth(); ++column)
        {
            const auto hertz = cutoffRange.convertFrom0to1 ((float) column / (float) getWidth());
            const auto decibels = engine.getMagnitudeDb (hertz);
            curve.emplace_back (1.1f * (float) column, yForUnits (unitsPerDecibel * decibels, 0.75f + 0.35f * side));
        }
    };

    engines.withEngineFor (getDrawnType(), trace);
    return curve;
}

juce::ColourGradient InletFLTRViewer::getFill (int channel) const
{
    return makeFill (channel == 0 ? SillyColors::accent : SillyColors::signalRed, 140, getHeight() / 2);
}
} // namespace Corvanta
