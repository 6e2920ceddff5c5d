#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** A dark knob with a shadow and a light pointer. */
class KnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    struct Style
    {
        juce::uint32 bodyColour, bodyEdgeColour, shadowColour;
        juce::Point<int> shadowOffset;
        float shadowNarrowing = 0.0f;
    };

    explicit KnobLookAndFeel (const Style& knobStyle) : style (knobStyle) {}

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;

private:
    Style style;
};

struct LNF_BoundRotarySlider : KnobLookAndFeel
{
    LNF_BoundRotarySlider() : KnobLookAndFeel ({ 0xff343434, 0xff131313, 0x321c1c1c, { 2, -2 } }) {}
};

struct LNF_BoundRotaryMacroSlider : KnobLookAndFeel
{
    LNF_BoundRotaryMacroSlider() : KnobLookAndFeel ({ 0xff484848, 0xff131313, 0x3a303048, { 4, 0 }, 1.0f }) {}
};

struct LNF_BoundRotaryFooterSlider : KnobLookAndFeel
{
    LNF_BoundRotaryFooterSlider() : KnobLookAndFeel ({ 0xff202020, 0xff090909, 0x97270808, { 3, 0 } }) {}
};

/** Only the pointer, for a knob whose face is a skin image. */
struct LNF_BoundRotaryWhiteSlider : juce::LookAndFeel_V4
{
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position, float startAngle,
                           float endAngle, juce::Slider&) override;
};

/** Draws nothing: a slot's amount shows as an arc or a line that its control paints. */
struct LNF_BoundAmountSlider : juce::LookAndFeel_V4
{
    void drawRotarySlider (juce::Graphics&, int, int, int, int, float, float, float, juce::Slider&) override {}
};

/** A horizontal track with a thumb whose shadow swings as it moves. */
class BarLookAndFeel : public juce::LookAndFeel_V4
{
public:
    struct Style
    {
        bool roundThumb;
        float trackRounding;
        juce::uint32 markColour;
    };

    explicit BarLookAndFeel (const Style& barStyle) : style (barStyle) {}

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float, float,
                           juce::Slider::SliderStyle, juce::Slider&) override;

private:
    Style style;
};

struct LNF_BoundHorizontalMixerSlider : BarLookAndFeel
{
    LNF_BoundHorizontalMixerSlider() : BarLookAndFeel ({ false, 0.25f, 0xc4e1e1e1 }) {}
};

struct LNF_BoundHorizontalRateSlider : BarLookAndFeel
{
    LNF_BoundHorizontalRateSlider() : BarLookAndFeel ({ true, 0.95f, 0x80e1e1e1 }) {}
};
} // namespace Corvanta
