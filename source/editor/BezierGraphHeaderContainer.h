/*
 * Paints a grey strip with a black lower half, then the selection marker over it. The marker's
 * position is asked of the rack on each paint, so the rack must outlive this strip.
 */
#pragma once

#include "controls/BezierGraphMacroRackComponent.h"

namespace Corvanta
{
/** The thin strip above a graph, which carries the rack's marker down from that graph's tile. */
class BezierGraphHeaderContainer : public juce::Component
{
public:
    BezierGraphHeaderContainer (size_t graphIndex, const BezierGraphMacroRackComponent& tileRack)
        : column ((int) graphIndex),
          rack (tileRack)
    {
    }

    void paint (juce::Graphics& g) override
    {
        const auto h = (float) getHeight();
        const auto span = rack.getMarkerSpan (column);

        g.fillAll (juce::Colour (0xffa4a4a4));
        g.setColour (juce::Colours::black);
        g.fillRect (0, getHeight() / 2, getWidth(), getHeight() / 2);

        juce::Path marker;
        // The sides slope outwards by the strip's height: a span from 100 to 150 in a strip 6
        // pixels high ends at 94 to 156 along the bottom.
        marker.addQuadrilateral (span.getStart(), 0.0f, span.getEnd(), 0.0f, span.getEnd() + h, h, span.getStart() - h,
                                 h);
        paintSelectionMarker (g, marker, 0x80);
    }

private:
    const int column;
    const BezierGraphMacroRackComponent& rack;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphHeaderContainer)
};
} // namespace Corvanta
