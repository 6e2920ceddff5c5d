/*
 * Draws the grid, then the curve, then the nodes, so that each lies over the last; a view under 10
 * pixels either way is left blank.
 */
#pragma once

#include "graph/GraphPainter.h"

namespace Corvanta
{
/** Paints a response curve on a fine grid, with no ground of its own. */
class MiniBezierGraphStyle : private GraphPainter<MiniPointContainer>
{
public:
    explicit MiniBezierGraphStyle (const MiniPointContainer& curve) : GraphPainter (curve) {}

    void paint (juce::Graphics& g, const GraphView& view) const
    {
        const juce::Colour hoverColour { 0x99ffffff };

        if (view.isTooSmall())
            return;

        for (int line = 1; line <= (int) finestGridDivisions; ++line)
        {
            const auto isMajor = line % 16 == 0;
            const auto weight = isMajor ? 1.0f : (line % 8 == 0 ? 0.75f : (line % 4 == 0 ? 0.5f : 0.25f));

            g.setColour (miniGridColour.withAlpha (weight * miniGridAlpha));
            paintGridLines (g, view, (float) line / finestGridDivisions, gridLineWidth * (isMajor ? 6.0f : 1.0f));
        }

        // With a width of 0, only exactly vertical segments lose their bend.
        paintCurve (g, view, 0.0f, hoverColour);
        paintNodes (g, view, MiniPointContainer::capacity, hoverColour);
    }
};
} // namespace Corvanta
