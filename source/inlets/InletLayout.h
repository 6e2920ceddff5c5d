/*
 * Works out where an inlet's type row and knobs go, taking sizes as shares of the bounds so that
 * the layout scales with the panel. placeKnobs() first sets which knobs are visible and then packs
 * just those into two rows, so the order of its steps matters.
 */
#pragma once

#include "controls/BindableSliderComponent.h"
#include "style/Proportions.h"

namespace Corvanta
{
using InletKnobComponents = std::array<BindableSliderComponent, numInletKnobs>;

/** The proportions of an inlet's type row and knobs, as shares of its selector's size. */
struct InletLayout
{
    static constexpr float viewerHeight = 0.2f, selectorHeight = 0.08f;
    static constexpr float firstRowTop = 0.36f, secondRowTop = 0.71f;
    static constexpr float knobWidth = 0.28f, leftMargin = 0.033f;

    static void placeSelector (juce::Component& box, juce::Component& previous, juce::Component& next,
                               juce::Rectangle<int> bounds)
    {
        auto row = bounds.withY (truncated (viewerHeight, bounds.getHeight()))
                       .withHeight (truncated (selectorHeight, bounds.getHeight()));

        // Each cut shortens the row: at 200 wide the box takes 160, previous 20 and next the 20
        // left over.
        box.setBounds (row.removeFromLeft (truncated (0.8f, bounds.getWidth())));
        previous.setBounds (row.removeFromLeft (row.getWidth() / 2));
        next.setBounds (row);
    }

    /** Five knobs leave out the extra knob, and four the resonance too. A row of two is centred. */
    static void placeKnobs (InletKnobComponents& knobs, juce::Rectangle<int> bounds, int numShown)
    {
        knobs[extraKnob].setVisible (numShown == 6);
        knobs[resonanceKnob].setVisible (numShown >= 5);

        const auto width = truncated (knobWidth, bounds.getWidth());
        // The upper row takes the odd knob: five split into 3 and 2, four into 2 and 2.
        const auto numAbove = (numShown + 1) / 2;
        int place = 0;

        for (auto& knob : knobs)
        {
            if (! knob.isVisible())
                continue;

            const auto isAbove = place < numAbove;
            const auto column = isAbove ? place : place - numAbove;
            // With the indent, a row of two runs from 0.203 to 0.813 of the width.
            const auto indent = (isAbove ? numAbove : numShown - numAbove) == 2 ? 0.17f : 0.0f;

            knob.setBounds (truncated ((float) column * 0.33f + indent + leftMargin, bounds.getWidth()),
                            truncated (isAbove ? firstRowTop : secondRowTop, bounds.getHeight()), width,
                            truncated (1.5f, width));
            // Counts shown knobs only, so a hidden one leaves no gap.
            ++place;
        }
    }
};
} // namespace Corvanta
