/*
 * Shows a row of graph tiles with a marker under the selected one, and turns clicks into changes
 * of the selection parameter. A click does not move the marker itself: tiles and marker follow
 * when showSelection() is called. Layout, hit test and marker all divide the width by the same
 * column count.
 */
#include "controls/BezierGraphMacroRackComponent.h"

#include "definitions/MakeArray.h"

namespace Corvanta
{
BezierGraphMacroRackComponent::BezierGraphMacroRackComponent (ParameterTree& tree, SharedProcessorState& state)
    : tiles (makeArray<numGraphs> ([&] (size_t i) { return BezierGraphMacroComponent (graphIds[i], tree, state); })),
      selection (tree, graphSelectionId)
{
    for (auto& tile : tiles)
    {
        addAndMakeVisible (tile);
        // Clicks land on the tiles or their children, so the rack listens to them all;
        // pickColumn() then converts the position to its own coordinates.
        tile.addMouseListener (this, true);
    }
}

void BezierGraphMacroRackComponent::showSelection (int graphIndex)
{
    shownSelection = graphIndex;

    // An index without a tile, such as -1, leaves no tile glowing.
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i].setSelected ((int) i == graphIndex);

    repaint();
}

juce::Range<float> BezierGraphMacroRackComponent::getMarkerSpan (int column) const
{
    const auto columnWidth = (float) getWidth() / (float) columns;
    // With a width of 600, 4 columns and a shift of 0.2, column 2 spans 285 to 435.
    return juce::Range<float>::withStartAndLength (((float) column - 0.5f * markerShift) * columnWidth, columnWidth);
}

void BezierGraphMacroRackComponent::mouseUp (const juce::MouseEvent& event)
{
    // A hand slips a pixel or two in a click; beyond the framework's threshold, a tile was dragged.
    if (! event.source.hasMovedSignificantlySincePressed())
        pickColumn (event);
}

void BezierGraphMacroRackComponent::pickColumn (const juce::MouseEvent& event)
{
    // Pixels count from 1 to the width, so the right edge still belongs to the last column. With a
    // width of 400 and 4 columns, x = 100 gives 399 / 400 = 0, x = 101 gives 1 and x = 400 gives
    // 3.
    if (const auto x = event.getEventRelativeTo (this).x; x > 0 && x <= getWidth() && columns > 0)
        selection.setAsGesture ((float) ((x * columns - 1) / getWidth()));
}

void BezierGraphMacroRackComponent::resized()
{
    layOutColumns (tiles, columns, getLocalBounds());
}

void BezierGraphMacroRackComponent::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto light = withAlphaByte (SillyColors::paper, 0x20), dark = withAlphaByte (juce::Colours::black, 0x5c);

    // Both gradients are translucent, so the second blends with the first instead of replacing it.
    for (const auto& [top, bottom] : { std::pair (light, dark), std::pair (dark, light) })
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, 0.0f, bottom, 0.95f * h));
        g.fillAll();
    }

    g.fillAll (withAlphaByte (SillyColors::accent, 0x40));

    const auto span = getMarkerSpan (shownSelection);
    juce::Path marker;
    marker.addTriangle (span.getStart(), h, span.getStart() + 0.5f * span.getLength(), 0.5f * h, span.getEnd(), h);
    paintSelectionMarker (g, marker, 0x66);

    // Lines are centred on their y, so the outer two lie half outside. At a height of 100 the
    // thickness is 5: the top outer line shows down to 2.5, and the inner one follows from 2.5 to
    // 7.5.
    const auto thickness = (float) std::max (1, rounded (0.05f, getHeight()));
    const juce::Colour outer { 0xff121212 }, inner { 0xff404040 };

    for (const auto& [y, colour] : { std::pair (0.0f, outer), std::pair (thickness, inner),
                                     std::pair (h - thickness, inner), std::pair (h, outer) })
    {
        g.setColour (colour);
        g.drawLine (0.0f, y, w, y, thickness);
    }
}

void paintSelectionMarker (juce::Graphics& g, const juce::Path& shape, juce::uint8 alpha)
{
    // The alpha applies to the first coat; the accent coat over it has a fixed strength.
    for (const auto colour : { withAlphaByte (SillyColors::paper, alpha), withAlphaByte (SillyColors::accent, 0x1a) })
    {
        g.setColour (colour);
        g.fillPath (shape);
    }
}
} // namespace Corvanta
