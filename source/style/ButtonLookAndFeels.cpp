/*
 * Paints the faces of the text buttons and of the macro label. The buttons have no separate
 * background, so each drawButtonText() builds its face from the bottom up, mostly from the shared
 * drawFrame() and drawCaption(). Later calls cover earlier ones, so the order of the layers is
 * part of the look.
 */
#include "style/ButtonLookAndFeels.h"

#include "style/Fonts.h"
#include "style/Proportions.h"
#include "style/SkinImageCache.h"

namespace Corvanta
{
namespace
{
void drawFrame (juce::Graphics& g, const juce::TextButton& button, bool isHighlighted, bool isDown)
{
    g.setColour (juce::Colours::black);
    g.drawRect (button.getLocalBounds());

    // The tints are translucent and lie over the frame. They add up: a button that is both
    // highlighted and pressed gets alphas of about 0.1 and 0.2, together some 28 percent.
    if (isHighlighted)
        g.fillAll (withAlphaByte (SillyColors::dimGrey, 0x1a));

    if (isDown)
        g.fillAll (withAlphaByte (SillyColors::dimGrey, 0x33));
}

void drawCaption (juce::Graphics& g, const juce::TextButton& button, juce::Colour colour, float fontHeight)
{
    g.setColour (colour);
    g.setFont (Fonts::verdana (fontHeight));
    g.drawText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred);
}

void drawCaption (juce::Graphics& g, const juce::TextButton& button, juce::Colour colour)
{
    drawCaption (g, button, colour, (float) truncated (0.6f, button.getHeight()));
}
} // namespace

void Textbutton_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown)
{
    drawFrame (g, button, isHighlighted, isDown);
    drawCaption (g, button, juce::Colours::black);
}

void Textbutton_inlet_toggle_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted,
                                                  bool isDown)
{
    // Either the toggle or the modulation is enough for the dark face; only with both off does the
    // plain one apply.
    if (! button.getToggleState() && ! modulationOn)
        return Textbutton_lnf::drawButtonText (g, button, isHighlighted, isDown);

    g.fillAll (juce::Colour (0xff404040));
    // Passing false twice keeps the hover and press tints off the dark face.
    drawFrame (g, button, false, false);
    drawCaption (g, button, paper);
}

void Textbutton_white_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    drawSkinImage (g, imagePath, button.getLocalBounds());
    // Unlike the shorter drawCaption(), this keeps the fraction of the font height: a button 21
    // high gets 12.6.
    drawCaption (g, button, withAlphaByte (paper, 0xb2), 0.6f * (float) button.getHeight());
}

void Textbutton_inlet_lnf::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown)
{
    const auto face = button.getLocalBounds().toFloat();

    // The gradient's colours are translucent and nothing has been painted yet, so the face needs
    // this coat first.
    g.fillAll (paper);
    // The final true makes the gradient radial. On a face 100 high its centre lies at y = 10 and
    // its edge passes through y = 90, a radius of 80.
    g.setGradientFill ({ withAlphaByte (paper, 0x40), face.getRelativePoint (0.5f, 0.1f), juce::Colour (0x40555555),
                         face.getRelativePoint (0.5f, 0.9f), true });
    g.fillRect (face);
    drawFrame (g, button, isHighlighted, isDown);
    // The image covers the frame and its tints, and the caption goes on top of it.
    drawSkinImage (g, imagePath, button.getLocalBounds());
    drawCaption (g, button, juce::Colours::black);
}

void ArrowLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted, bool isDown)
{
    const auto width = (float) button.getWidth(), height = (float) button.getHeight();
    // The triangle's flat side lies on this edge and its tip on the opposite one. Pointing up in a
    // 20 by 10 button, it has corners at (0, 10) and (20, 10) and its tip at (10, 0).
    const auto base = direction == Direction::down ? 0.0f : height;

    juce::Path arrowPath;
    arrowPath.addTriangle (0.0f, base, width, base, (float) (button.getWidth() / 2), height - base);
    g.setColour (iconColours.forState (isHighlighted, isDown));
    g.fillPath (arrowPath);
}

void MacroLabel_lnf::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto face = label.getLocalBounds().toFloat();

    // While the name is being edited, the editor shows the text itself, so only a plain ground is
    // painted here. The label makes a new editor for each edit, hence the justification is set
    // again.
    if (auto* editor = label.getCurrentTextEditor())
    {
        editor->setJustification (juce::Justification::centred);
        g.fillAll (ink);
        return;
    }

    g.setGradientFill ({ withAlphaByte (accent, 0xb2), face.getRelativePoint (0.35f, 0.5f),
                         withAlphaByte (accent, 0x80), face.getRelativePoint (0.9f, 0.5f), false });
    g.fillAll();
    // Black at about 65 percent darkens the gradient but lets it show through.
    g.fillAll (withAlphaByte (juce::Colours::black, 0xa6));

    g.setColour (withAlphaByte (paper, 0xbf));
    g.setFont (Fonts::arial (0.9f * face.getHeight()));
    g.drawText (label.getText(), face, juce::Justification::centred);
}

juce::Font MacroLabel_lnf::getLabelFont (juce::Label& label)
{
    // This font reaches the label's text editor; drawLabel() chooses its own, at 0.9 of the
    // height.
    return Fonts::arial ((float) label.getHeight());
}
} // namespace Corvanta
