#pragma once

#include "style/SillyColors.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** What all the text buttons have in common: no background, so drawButtonText() paints the whole face. */
class TextButtonLookAndFeel : public juce::LookAndFeel_V4, protected SillyColors
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
};

/** A black frame round black text. */
struct Textbutton_lnf : TextButtonLookAndFeel
{
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
};

/** The same, but dark with light text while the toggle or its modulation is on. */
struct Textbutton_inlet_toggle_lnf : Textbutton_lnf
{
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

    bool modulationOn = false;
};

/** Light text over an optional skin image. */
struct Textbutton_white_lnf : TextButtonLookAndFeel
{
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

    juce::String imagePath;
};

/** A shaded, framed face with black text, over an optional skin image. */
struct Textbutton_inlet_lnf : TextButtonLookAndFeel
{
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

    juce::String imagePath;
};

/** A triangle in place of the text. */
class ArrowLookAndFeel : public TextButtonLookAndFeel
{
public:
    enum class Direction
    {
        down,
        up
    };

    explicit ArrowLookAndFeel (Direction arrowDirection) : direction (arrowDirection) {}

    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;

private:
    Direction direction;
};

struct Textbutton_left_lnf : ArrowLookAndFeel
{
    Textbutton_left_lnf() : ArrowLookAndFeel (Direction::down) {}
};

struct Textbutton_right_lnf : ArrowLookAndFeel
{
    Textbutton_right_lnf() : ArrowLookAndFeel (Direction::up) {}
};

/** The editable name of a macro. */
class MacroLabel_lnf : public juce::LookAndFeel_V4, private SillyColors
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;
    juce::BorderSize<int> getLabelBorderSize (juce::Label&) override { return {}; }
};
} // namespace Corvanta
