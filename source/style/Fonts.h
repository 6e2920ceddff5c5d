#pragma once

#include <juce_graphics/juce_graphics.h>

/** Every font of the editor. Where a typeface is not installed, its closest free relative stands in. */
namespace Corvanta::Fonts
{
juce::Font arial (float height, int style = juce::Font::plain);
juce::Font verdana (float height, int style = juce::Font::plain);

/** The platform's own sans-serif. */
juce::Font standard (float height);
} // namespace Corvanta::Fonts
