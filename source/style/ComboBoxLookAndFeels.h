#pragma once

#include "style/Icons.h"

namespace Corvanta
{
/** What all the combo boxes have in common. The box's own label is never given a size, so the look
    paints the whole face, and its menu takes its font and indent from the box that was painted last.
    A menu is as wide as its items' texts need in the font that draws them, but no wider than the room that the
    editor leaves beside what it opens from; a text that does not fit ends in an ellipsis inside its item.
*/
class ComboBoxLookAndFeel : public juce::LookAndFeel_V4, protected SillyColors
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int, int, int, int,
                       juce::ComboBox&) final;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override {}

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool, bool, bool isHighlighted,
                            bool isTicked, bool, const juce::String& text, const juce::String&, const juce::Drawable*,
                            const juce::Colour*) final;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>&, const juce::String& name) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator, int standardHeight,
                                               int& width, int& height, const juce::PopupMenu::Options&) override;

protected:
    struct Item
    {
        juce::Rectangle<int> area;
        juce::String text;
        bool isHighlighted, isTicked;
    };

    virtual void drawFace (juce::Graphics&, juce::ComboBox&, bool isButtonDown) = 0;
    virtual void drawItem (juce::Graphics&, const Item&);
    virtual juce::Font itemFont (int itemHeight);
    virtual juce::Rectangle<int> textArea (juce::Rectangle<int> itemArea) const;

    void drawItemText (juce::Graphics&, const Item&, juce::Colour);
    void drawIcon (juce::Graphics&, juce::ComboBox&, const juce::Path&, const IconColours&) const;
    static void drawHighlight (juce::Graphics&, const Item&);
    static int fillInset (juce::Rectangle<int> itemArea);

    static inline const juce::Colour menuTextColour { 0xff262626 };
    juce::Rectangle<int> boxArea;
};

/** Invisible but for a shade while it is pressed. */
class BoundHorizontal_Combobox_lnf : public ComboBoxLookAndFeel
{
    void drawFace (juce::Graphics&, juce::ComboBox&, bool isButtonDown) override;
};

/** The current text in capitals, over an optional skin image. */
class Combobox_white_lnf : public ComboBoxLookAndFeel
{
public:
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    juce::String imagePath;
    juce::Colour faceTextColour = withAlphaByte (paper, 0xb2);
    juce::Colour menuBackgroundColour = paper;
    juce::Colour itemTextColour = menuTextColour, tickedTextColour = menuTextColour;
    juce::Colour tickedFillColour = withAlphaByte (accent, 0x33), highlightFillColour = tickedFillColour;

private:
    void drawFace (juce::Graphics&, juce::ComboBox&, bool isButtonDown) override;
    void drawItem (juce::Graphics&, const Item&) override;
};

/** A shaded, outlined box with the current text, over an optional skin image. */
class Combobox_inlet_lnf : public ComboBoxLookAndFeel
{
public:
    juce::String imagePath;

private:
    void drawFace (juce::Graphics&, juce::ComboBox&, bool isButtonDown) override;
};

/** A magnifying glass. */
class MagnifierLookAndFeel : public ComboBoxLookAndFeel
{
public:
    explicit MagnifierLookAndFeel (const IconColours& stateColours) : magnifierColours (stateColours) {}

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

private:
    void drawFace (juce::Graphics&, juce::ComboBox&, bool isButtonDown) override;

    IconColours magnifierColours;
    juce::Path iconPath = Icons::magnifier();
};

struct Combobox_graph_gridsize_lnf : MagnifierLookAndFeel
{
    Combobox_graph_gridsize_lnf() : MagnifierLookAndFeel (iconColours) {}
};

struct Combobox_graph_resolution_lnf : MagnifierLookAndFeel
{
    Combobox_graph_resolution_lnf() : MagnifierLookAndFeel (resolutionIconColours) {}
};

/** A folder, whose menu marks the current item with a dot. */
class Combobox_graph_preset_menu_lnf : public ComboBoxLookAndFeel
{
    void drawFace (juce::Graphics&, juce::ComboBox&, bool isButtonDown) override;
    void drawItem (juce::Graphics&, const Item&) override;
    juce::Font itemFont (int itemHeight) override;
    juce::Rectangle<int> textArea (juce::Rectangle<int> itemArea) const override;

    juce::Path iconPath = Icons::folder();
};
} // namespace Corvanta
