/*
 * Wraps an Envelop in a tile that adds a hint and, while selected, a shadow behind it. The
 * selected flag is kept in the envelop itself: setSelected() writes it and paint() reads it.
 */
#pragma once

#include "controls/Envelop.h"
#include "style/Proportions.h"
#include "style/SillyColors.h"

namespace Corvanta
{
/** One column of the LFO rack: a graph's source tile, which glows while that graph is the selected one. */
class BezierGraphMacroComponent : public HintedComponent
{
public:
    BezierGraphMacroComponent (const juce::String& graphId, ParameterTree& tree, SharedProcessorState& state)
        : HintedComponent (state),
          envelop (graphId, tree, state)
    {
        addAndMakeVisible (envelop);
        // The envelop receives the mouse events over its area, so the tile has to listen to it,
        // nested children included, to show the hint there.
        envelop.addMouseListener (this, true);
    }

    void setSelected (bool isSelectedGraph)
    {
        envelop.selected = isSelectedGraph;
        repaint();
    }

    void paint (juce::Graphics& g) override
    {
        if (! envelop.selected)
            return;

        juce::Path outline;
        outline.addRoundedRectangle (envelop.getBounds(), 0.25f * (float) envelop.getHeight());
        // Painted before the child, so the envelop covers all but what sticks out. The shadow is
        // shifted up by a quarter of the envelop's height, about 10 pixels for 40.
        juce::DropShadow (withAlphaByte (SillyColors::paper, 0x26), 2, { 0, -truncated (0.25f, envelop.getHeight()) })
            .drawForPath (g, outline);
    }

    void resized() override
    {
        envelop.setBounds (truncated (0.175f, getWidth()), truncated (0.35f, getHeight()),
                           truncated (envelopWidthRatio, getWidth()), truncated (0.4f, getHeight()));
    }

    void mouseEnter (const juce::MouseEvent&) override
    {
        setHelpText (
            "An LFO Envelop to bind with controls by drag and drop. To change LFOs double click on the envelop. ");
    }

    // The envelop's share of the tile's width. It is read in resized(), so a change shows after
    // the next layout.
    float envelopWidthRatio = 0.7f;

private:
    Envelop envelop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphMacroComponent)
};
} // namespace Corvanta
