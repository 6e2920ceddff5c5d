/*
 * Picks an installed typeface by name and turns it into a font of the given height; the three
 * public functions differ in the typeface and all end in make().
 */
#include "style/Fonts.h"

namespace Corvanta::Fonts
{
namespace
{
juce::String installedOr (const char* wanted, const char* fallback)
{
    // The match ignores case.
    return juce::Font::findAllTypefaceNames().contains (wanted, true) ? wanted : fallback;
}

// In the smallest window some heights come out as zero, which the framework refuses.
juce::Font make (const juce::String& typeface, float height, int style)
{
    return juce::FontOptions (typeface, std::max (height, 1.0f), style);
}
} // namespace

juce::Font arial (float height, int style)
{
    // Being static, the search through the installed typefaces runs once, at the first call, and
    // not at every paint.
    static const auto typeface = installedOr ("Arial", "Liberation Sans");
    return make (typeface, height, style);
}

juce::Font verdana (float height, int style)
{
    static const auto typeface = installedOr ("Verdana", "DejaVu Sans");
    return make (typeface, height, style);
}

juce::Font standard (float height)
{
    return make (juce::Font::getDefaultSansSerifFontName(), height, juce::Font::plain);
}
} // namespace Corvanta::Fonts
