/*
 * Keeps the palette in one constexpr table and hands out its colours by index. The named colours
 * and icon sets, apart from charcoal and dimGrey, are read from that table during static
 * initialisation, so changing an entry changes them too. Entries 28, 29 and 59 are floats, and
 * asking colour() for one of them throws.
 */
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <variant>

namespace Corvanta
{
/** The editor's palette: 57 colours and three numbers, addressed by position. */
struct SillyColors
{
    // clang-format off
    static constexpr std::array<std::variant<juce::uint32, float>, 60> entries {
        0xff6480a4u, 0xffd40000u, 0xf2f5f5f5u, 0xff404040u, 0xff202020u, 0xff000000u, 0xff808080u, 0xffffffffu,
        0xffffa0a0u, 0xffffffffu, 0xff202020u, 0xff000000u, 0xffffa0a0u, 0xff000000u, 0xff000000u, 0xffffffffu,
        0xffe8e8e8u, 0xffe1e1e1u, 0xfff5f5f5u, 0xff000000u, 0x6c303048u, 0xcc696969u, 0x66696969u, 0xbfff0000u,
        0xbf0000ffu, 0x80080808u, 0xa6ff0000u, 0xa60000ffu, 21.25f, 51.0f,

        // 30 to 46: one for each modulation source
        0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u,
        0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u,
        0xff000000u,

        0x80ffffffu, 0xff202020u, 0xff606060u, 0xff404040u, 0xff808080u, 0xffff0000u, 0xff008000u, 0xff4b0082u,
        0xffffa500u, 0xff0000ffu, 0xffffff00u, 0xff800080u, 0.1f
    };
    // clang-format on

    static juce::Colour colour (size_t index) { return juce::Colour (std::get<juce::uint32> (entries[index])); }
    // Takes 0 to 16, which gives entries 30 to 46; nothing checks the range, and 17 would return a
    // colour that belongs to no source.
    static juce::Colour sourceColour (int sourceIndex) { return colour (30 + (size_t) sourceIndex); }

    /** The colours of something drawn as an icon. */
    struct IconColours
    {
        // Down is tested first, since a pressed icon usually has the mouse over it as well.
        juce::Colour forState (bool isOver, bool isDown) const { return isDown ? down : (isOver ? over : normal); }

        // The sets below are filled by position, so this order matters.
        juce::Colour normal, over, down;
    };

    static inline const juce::Colour accent = colour (0), signalRed = colour (1), paper = colour (18);
    static inline const juce::Colour ink = colour (48), dimmedIcon = colour (51);
    static inline const juce::Colour charcoal { 0xff2a2a2e }, dimGrey { 0xff696969 };

    static inline const IconColours iconColours { colour (48), colour (49), colour (50) };
    static inline const IconColours resolutionIconColours { colour (5), colour (3), colour (4) };
};

inline juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha)
{
    // The parameter's type selects the overload that counts to 255, not the one from 0 to 1: 0x33
    // is 51, or 20 percent. The old alpha is replaced, not multiplied.
    return colour.withAlpha (alpha);
}
} // namespace Corvanta
