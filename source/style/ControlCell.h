/*
 * Paints a black title centred in a band near the top of a cell, and works out the row below it,
 * in which a derived class can place its controls. Both rectangles follow from the current size at
 * each call, so none is stored that a resize could leave stale.
 */
#pragma once

#include "definitions/BezierGraphControlsDefinitions.h"
#include "style/Fonts.h"
#include "style/HintingPanel.h"
#include "style/Proportions.h"

namespace Corvanta
{
/** One cell of the bar under a graph: a title, and a row of controls below it. */
class ControlCell : public HintingPanel, protected BezierGraphControls::Definitions
{
public:
    ControlCell (juce::String cellTitle, SharedProcessorState& state)
        : HintingPanel (state),
          title (std::move (cellTitle))
    {
    }

    void paint (juce::Graphics& g) override
    {
        const auto band = getTitleBand();
        g.setColour (juce::Colours::black);
        g.setFont (Fonts::arial (titleFontRatio * (float) band.getHeight()));
        g.drawText (title, band, juce::Justification::centred);
    }

protected:
    static constexpr float titleTopRatio = 0.035f;

    juce::Rectangle<int> getTitleBand() const
    {
        // At a height of 110 the band starts at 3, because 3.85 is cut off.
        return { 0, truncated (titleTopRatio, getHeight()), getWidth(), truncated (titleBandRatio, getHeight()) };
    }

    juce::Rectangle<int> getControlRow() const
    {
        return { 0, getTitleBand().getBottom(), getWidth(), truncated (1.0f - titleBandRatio, getHeight()) };
    }

private:
    juce::String title;
};
} // namespace Corvanta
