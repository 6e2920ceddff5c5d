#include "style/ComboBoxLookAndFeels.h"

#include "style/Fonts.h"
#include "style/Proportions.h"
#include "style/SkinImageCache.h"

namespace Corvanta
{
void ComboBoxLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                        juce::ComboBox& box)
{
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

void ComboBoxLookAndFeel::drawItem (juce::Graphics& g, const Item& item)
{
    drawItemText (g, item, menuTextColour);
    drawHighlight (g, item);
}

void ComboBoxLookAndFeel::drawItemText (juce::Graphics& g, const Item& item, juce::Colour textColour)
{
    g.setFont (getPopupMenuFont());
    g.setColour (textColour);
    g.drawText (item.text, item.area.withX (truncated (0.1f, boxArea.getWidth())), juce::Justification::centredLeft);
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
    g.fillPath (icon, icon.getTransformToScaleToFit (boxArea.toFloat(), true));
}

//==============================================================================
void BoundHorizontal_Combobox_lnf::drawFace (juce::Graphics& g, juce::ComboBox&, bool isButtonDown)
{
    if (isButtonDown)
        g.fillAll (withAlphaByte (ink, 0x33));
}

//==============================================================================
void Combobox_white_lnf::drawFace (juce::Graphics& g, juce::ComboBox& box, bool)
{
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
    if (item.isTicked || item.isHighlighted)
    {
        g.setColour (item.isTicked ? tickedFillColour : highlightFillColour);
        g.fillRoundedRectangle (item.area.reduced (truncated (0.025f, item.area.getWidth()), 0).toFloat(),
                                0.15f * (float) item.area.getHeight());
    }

    drawItemText (g, item, item.isTicked ? tickedTextColour : itemTextColour);
}

//==============================================================================
void Combobox_inlet_lnf::drawFace (juce::Graphics& g, juce::ComboBox& box, bool isButtonDown)
{
    const auto face = boxArea.toFloat();

    g.fillAll (paper);
    g.setGradientFill ({ withAlphaByte (paper, 0x40), face.getRelativePoint (0.5f, 0.2f), juce::Colour (0x40555555),
                         face.getRelativePoint (0.5f, 0.9f), false });
    g.fillRect (face);
    g.setColour (juce::Colours::black);
    g.drawRect (face, 1.0f);

    if (isButtonDown)
        g.fillAll (withAlphaByte (dimGrey, 0x33));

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
    g.drawRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 0.5f * (float) height, 2.0f);
}

//==============================================================================
void Combobox_graph_preset_menu_lnf::drawFace (juce::Graphics& g, juce::ComboBox& box, bool)
{
    drawIcon (g, box, iconPath, iconColours);
}

void Combobox_graph_preset_menu_lnf::drawItem (juce::Graphics& g, const Item& item)
{
    const auto& area = item.area;

    g.setFont (Fonts::verdana ((float) truncated (0.925f, area.getHeight())));
    g.setColour (menuTextColour);
    g.drawText (item.text, area.withX (truncated (0.15f, area.getWidth())), juce::Justification::centredLeft);

    if (item.isTicked)
        g.fillEllipse (3.0f, (float) area.getCentreY() - 1.5f, 4.0f, 4.0f);

    drawHighlight (g, item);
}
} // namespace Corvanta
