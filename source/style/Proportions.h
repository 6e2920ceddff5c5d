#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Corvanta
{
/** A share of a length in pixels, cut off towards zero. */
inline int truncated (float share, int length) noexcept
{
    return (int) (share * (float) length);
}

/** A share of a length in pixels, taken to the nearest. */
inline int rounded (float share, int length) noexcept
{
    return juce::roundToInt (share * (float) length);
}

/** Gives the first few components a column each, and hides the others. */
template <typename Components>
void layOutColumns (Components& components, int numColumns, juce::Rectangle<int> area)
{
    int column = 0;

    for (auto& component : components)
    {
        component.setVisible (column < numColumns);

        if (component.isVisible())
            component.setBounds (
                area.withWidth (area.getWidth() / numColumns).translated (column++ * area.getWidth() / numColumns, 0));
    }
}
} // namespace Corvanta
