/*
 * Paints combo boxes and their popup menus, and works out how wide the menu items must be. The
 * base class takes the framework's calls and hands them to drawFace(), drawItem(), itemFont() and
 * textArea(), which the variants replace. Drawing the box records its size in boxArea, and the
 * menu code takes fonts and indents from there, because its own calls don't bring the box along.
 * Measuring and drawing share itemFont() and textArea(), so an override changes both together.
 */
#include "style/ComboBoxLookAndFeels.h"

#include "style/Fonts.h"
#include "style/Proportions.h"
#include "style/SkinImageCache.h"

namespace Corvanta
{
namespace
{
// The room that the editor leaves right of the box that drops a menu down, or on the wider side of the item that
// opens a sub-menu, so that the sub-menu can stand beside its parent; at least a quarter of the editor. In the
// menu's own units, which a host that scales the editor scales too.
int widestMenu (const juce::PopupMenu::Options& options)
{
    const auto* box = options.getTopLevelTargetComponent();

    // With no component to measure against, the width stays unlimited.
    if (box == nullptr)
        return std::numeric_limits<int>::max();

    const auto editor = box->getTopLevelComponent()->getScreenBounds();
    const auto opener = options.getTargetScreenArea();
    // Take an editor from x = 100 to 900. A box at x = 700 leaves its menu 200. A sub-menu opened
    // by an item from 300 to 500 has 400 on the right and 200 on the left, and gets 400.
    const auto room = options.getTargetComponent() != nullptr
                          ? editor.getRight() - opener.getX()
                          : std::max (editor.getRight() - opener.getRight(), opener.getX() - editor.getX());

    // The bounds are in screen units, so the scale is divided out: a room of 400 at a scale of 2
    // makes 200 in the menu's units.
    return (int) ((float) std::max (room, editor.getWidth() / 4)
                  / juce::Component::getApproximateScaleFactorForComponent (box));
}
} // namespace

void ComboBoxLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                        juce::ComboBox& box)
{
    // Refreshed at every paint and read by the menu methods, so a box should have been painted
    // before its menu opens. If several boxes share this object, the last one painted sets the
    // size.
    boxArea = { width, height };
    drawFace (g, box, isButtonDown);
}

void ComboBoxLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (paper);
}

void ComboBoxLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool,
                                             bool isHighlighted, bool isTicked, bool, const juce::String& text,
                                             const juce::String&, const juce::Drawable*, const juce::Colour*)
{
    // Only these four values reach drawItem(). Separators, disabled items, shortcuts, icons and
    // sub-menus get no drawing of their own.
    drawItem (g, { area, text, isHighlighted, isTicked });
}

void ComboBoxLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>&,
                                                      const juce::String& name)
{
    g.setFont (Fonts::verdana ((float) truncated (0.8f, boxArea.getHeight())));
    g.setColour (menuTextColour);
    g.drawText (name, boxArea, juce::Justification::centred);
}

juce::Font ComboBoxLookAndFeel::getPopupMenuFont()
{
    return Fonts::verdana ((float) truncated (0.7f, boxArea.getHeight()));
}

void ComboBoxLookAndFeel::getIdealPopupMenuItemSizeWithOptions (const juce::String& text, bool isSeparator,
                                                                int standardHeight, int& width, int& height,
                                                                const juce::PopupMenu::Options& options)
{
    // The framework's answer comes first, since the steps below start from the width and height it
    // writes.
    LookAndFeel_V4::getIdealPopupMenuItemSizeWithOptions (text, isSeparator, standardHeight, width, height, options);

    if (isSeparator)
        return;

    // The framework leaves room for the text in the menu's font, which is not always the font that draws it. The
    // text's indent may grow with the item, hence the steps.
    const auto textWidth = juce::GlyphArrangement::getStringWidthInt (itemFont (height), text);

    // Each pass adds what is still lacking. With a box 200 wide the indent is 20; an item 120 wide
    // then shows 120 - 20 - 6 = 94. A text of 134 widens it by 40 to 160, which shows 132 because
    // the right margin has grown to 8, and a second pass reaches 162, which shows 134.
    for (auto shown = textArea ({ width, height }).getWidth(); shown < textWidth;
         shown = textArea ({ width, height }).getWidth())
        width += textWidth - shown;

    // The cap comes last and so wins over the text's need. It applies to the whole menu, hence the
    // two borders come off; a text that no longer fits is shortened in drawItemText().
    width = std::min (width, widestMenu (options) - 2 * getPopupMenuBorderSizeWithOptions (options));
}

void ComboBoxLookAndFeel::drawItem (juce::Graphics& g, const Item& item)
{
    // The highlight lies over the text, which stays readable because the tint is translucent.
    drawItemText (g, item, menuTextColour);
    drawHighlight (g, item);
}

juce::Font ComboBoxLookAndFeel::itemFont (int)
{
    // The height is ignored here, so items use the menu's font; an override may scale with the
    // item instead.
    return getPopupMenuFont();
}

// The text starts at an indent taken from the box, and ends well inside the fill of a ticked or highlighted item.
juce::Rectangle<int> ComboBoxLookAndFeel::textArea (juce::Rectangle<int> itemArea) const
{
    // withLeft() moves only the left edge, so the indent comes off the width. On the right, one
    // inset reaches the edge of the fill and the second keeps the text clear of it.
    return itemArea.withLeft (truncated (0.1f, boxArea.getWidth())).withTrimmedRight (2 * fillInset (itemArea));
}

int ComboBoxLookAndFeel::fillInset (juce::Rectangle<int> itemArea)
{
    return truncated (0.025f, itemArea.getWidth());
}

void ComboBoxLookAndFeel::drawItemText (juce::Graphics& g, const Item& item, juce::Colour textColour)
{
    g.setFont (itemFont (item.area.getHeight()));
    g.setColour (textColour);
    // The final true ends a text that is too long with an ellipsis.
    g.drawText (item.text, textArea (item.area).toFloat(), juce::Justification::centredLeft, true);
}

void ComboBoxLookAndFeel::drawHighlight (juce::Graphics& g, const Item& item)
{
    if (item.isHighlighted)
    {
        g.setColour (withAlphaByte (accent, 0x1a));
        g.fillRect (item.area);
    }
}

void ComboBoxLookAndFeel::drawIcon (juce::Graphics& g, juce::ComboBox& box, const juce::Path& icon,
                                    const IconColours& stateColours) const
{
    g.setColour (stateColours.forState (box.isMouseOver(), box.isMouseButtonDown()));
    // The final true keeps the icon's proportions, so in a wide box it is limited by the height
    // and not stretched.
    g.fillPath (icon, icon.getTransformToScaleToFit (boxArea.toFloat(), true));
}

//==============================================================================
void BoundHorizontal_Combobox_lnf::drawFace (juce::Graphics& g, juce::ComboBox&, bool isButtonDown)
{
    // At rest nothing is painted and whatever lies behind the box shows through.
    if (isButtonDown)
        g.fillAll (withAlphaByte (ink, 0x33));
}

//==============================================================================
void Combobox_white_lnf::drawFace (juce::Graphics& g, juce::ComboBox& box, bool)
{
    // The fallback is only painted; the box's own text stays empty.
    const auto text = box.getText().isEmpty() ? "Default" : box.getText();

    drawSkinImage (g, imagePath, boxArea);
    g.setFont (Fonts::verdana (0.7f * (float) boxArea.getHeight(), juce::Font::bold));
    g.setColour (faceTextColour);
    g.drawText (text.toUpperCase(), boxArea, juce::Justification::centred);
}

void Combobox_white_lnf::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (menuBackgroundColour);
}

void Combobox_white_lnf::drawItem (juce::Graphics& g, const Item& item)
{
    // A tick takes precedence over a highlight in the fill, and only a tick changes the text
    // colour. The fill comes before the text, so it needn't be translucent as in the base class.
    if (item.isTicked || item.isHighlighted)
    {
        g.setColour (item.isTicked ? tickedFillColour : highlightFillColour);
        // An item of 200 by 20 gets a fill 190 wide, inset by 5 on each side, with corners of
        // radius 3.
        g.fillRoundedRectangle (item.area.reduced (fillInset (item.area), 0).toFloat(),
                                0.15f * (float) item.area.getHeight());
    }

    drawItemText (g, item, item.isTicked ? tickedTextColour : itemTextColour);
}

//==============================================================================
void Combobox_inlet_lnf::drawFace (juce::Graphics& g, juce::ComboBox& box, bool isButtonDown)
{
    const auto face = boxArea.toFloat();

    // An opaque start for the translucent gradient, which runs straight down here: on a face 30
    // high it changes between y = 6 and y = 27 and keeps its end colours beyond.
    g.fillAll (paper);
    g.setGradientFill ({ withAlphaByte (paper, 0x40), face.getRelativePoint (0.5f, 0.2f), juce::Colour (0x40555555),
                         face.getRelativePoint (0.5f, 0.9f), false });
    g.fillRect (face);
    g.setColour (juce::Colours::black);
    g.drawRect (face, 1.0f);

    if (isButtonDown)
        g.fillAll (withAlphaByte (dimGrey, 0x33));

    // The image goes over the frame and the pressed tint, and the text over the image.
    drawSkinImage (g, imagePath, boxArea);
    g.setFont (Fonts::standard ((float) truncated (0.7f, boxArea.getHeight())));
    g.drawText (box.getText().isEmpty() ? "*" : box.getText(), face, juce::Justification::centred);
}

//==============================================================================
void MagnifierLookAndFeel::drawFace (juce::Graphics& g, juce::ComboBox& box, bool)
{
    drawIcon (g, box, iconPath, magnifierColours);
}

void MagnifierLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (paper);
    // Corners of half the height turn the outline into a pill. Only the line is drawn, so the
    // inside is left unpainted.
    g.drawRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 0.5f * (float) height, 2.0f);
}

//==============================================================================
void Combobox_graph_preset_menu_lnf::drawFace (juce::Graphics& g, juce::ComboBox& box, bool)
{
    drawIcon (g, box, iconPath, iconColours);
}

void Combobox_graph_preset_menu_lnf::drawItem (juce::Graphics& g, const Item& item)
{
    drawItemText (g, item, menuTextColour);

    if (item.isTicked)
        g.fillEllipse (3.0f, (float) item.area.getCentreY() - 1.5f, 4.0f, 4.0f);

    drawHighlight (g, item);
}

juce::Font Combobox_graph_preset_menu_lnf::itemFont (int itemHeight)
{
    // Measuring passes in the same item height that drawing uses later, so the text is drawn in
    // the font it was measured with.
    return Fonts::verdana ((float) truncated (0.925f, itemHeight));
}

// The menu's border keeps the text off its edge.
juce::Rectangle<int> Combobox_graph_preset_menu_lnf::textArea (juce::Rectangle<int> itemArea) const
{
    // The indent grows with the item, so widening gains less than it adds: from 100 to 120 the
    // indent goes from 15 to 18 and the text gains 17, not 20. This is why the measuring above may
    // need several passes.
    return itemArea.withLeft (truncated (0.15f, itemArea.getWidth()));
}
} // namespace Corvanta
