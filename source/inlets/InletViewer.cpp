/*
 * Draws the response of an inlet in two stages. The timer refreshes the modulation, stores the
 * knob values and type, and passes them to the derived class's engines; painting then uses those
 * stored values to trace, trim, fill and outline a curve for each channel. Derived classes supply
 * the raw points and may return them outside the viewer, since computeCurve() brings them back in.
 */
#include "inlets/InletViewer.h"

#include "style/SillyColors.h"

namespace Corvanta
{
InletViewer::InletViewer (const InletIds& ids, const juce::AudioProcessorValueTreeState& tree,
                          const SharedProcessorState& state, const juce::String& frameImagePath)
    : sharedState (state),
      typeValue (tree, ids.type()),
      imagePath (frameImagePath),
      controlProcessors (ids)
{
    controlProcessors.prepare (tree);
    // Promises JUCE that paint() covers the whole area, so nothing behind is drawn; the painting
    // must leave no pixel bare.
    setOpaque (true);
}

void InletViewer::timerCallback()
{
    const juce::ScopedNoDenormals noDenormals;
    controlProcessors.updateModulation (sharedState);

    const auto valuesBefore = std::exchange (values, controlProcessors.read());
    const auto typeBefore = std::exchange (typeIndex, juce::roundToInt (typeValue.get()));

    if (updateEngines (values != valuesBefore || typeIndex != typeBefore))
        repaint();
}

InletViewer::Curve InletViewer::computeCurve (int channel)
{
    const juce::ScopedNoDenormals noDenormals;
    auto curve = traceResponse (channel, channel == 0 ? 1.0f - values[panKnob] : values[panKnob]);

    for (auto& point : curve)
        point = getLocalBounds().toFloat().getConstrainedPoint (point);

    // Most of a spectrum's bins fall beyond the right edge, where they would only retrace it.
    const auto onEdge = std::ranges::find_if (curve, [this] (auto point) { return point.x >= (float) getWidth(); });

    // Keeps the first point on the edge so that the outline still reaches it. This relies on x
    // rising through the curve.
    if (onEdge != curve.end())
        curve.erase (onEdge + 1, curve.end());

    if (! curve.empty())
        curve.front().x = 0.0f;

    return curve;
}

void InletViewer::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    paintViewerGrid (g, getLocalBounds());

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto curve = computeCurve (channel);

        juce::Path path;
        // Starting and ending at the bottom corners closes the area under the curve; an empty
        // curve leaves a flat line.
        path.startNewSubPath (bounds.getBottomLeft());

        for (const auto point : curve)
            path.lineTo (point);

        path.lineTo (bounds.getBottomRight());
        path.closeSubPath();

        g.setGradientFill (getFill (channel));
        g.fillPath (path);
        g.setColour (SillyColors::ink);
        g.strokePath (path, { 0.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    drawSkinImage (g, imagePath, getLocalBounds());
}

InletViewer::Curve InletViewer::traceSpectrum (Response& impulseResponse, const SpectrumScale& scale) const
{
    const auto leftEdge = std::log10 (2.5f * minFrequency), span = std::log10 (maxFrequency) - leftEdge;
    Curve curve (numBins);

    // Replaces the impulse response with its magnitudes in place. JUCE needs a buffer twice the
    // FFT size, hence 2048 floats for 1024 points.
    fft.performFrequencyOnlyForwardTransform (impulseResponse.data(), true);

    for (size_t bin = 0; bin < numBins; ++bin)
    {
        // Adding minFrequency keeps bin 0 off the logarithm of zero; it lands left of the viewer
        // and computeCurve() pulls it to the edge.
        const auto hertz = minFrequency + (float) bin * maxFrequency / (float) numBins;
        const auto decibels = juce::Decibels::gainToDecibels (impulseResponse[bin] * scale.gain);

        curve[bin] = { scale.width * (std::log10 (hertz) - leftEdge) / span,
                       yForUnits (scale.unitsPerDecibel * decibels, scale.depth) };
    }

    return curve;
}

float InletViewer::yForUnits (float units, float depth) const noexcept
{
    // At a height of 200, 12 units give 200 * (1 - 48/72) = 66.7, and a depth of 0.75 brings that
    // to 50.
    return (float) getHeight() * (1.0f - (units + 36.0f) / 72.0f) * depth;
}

juce::ColourGradient InletViewer::makeFill (juce::Colour tint, juce::uint8 alpha, int top) const
{
    const auto grey = SillyColors::dimGrey;

    return juce::ColourGradient::vertical (withAlphaByte (grey.interpolatedWith (tint, values[mixKnob]), alpha),
                                           (float) top, withAlphaByte (grey, 32), (float) getHeight());
}
} // namespace Corvanta
