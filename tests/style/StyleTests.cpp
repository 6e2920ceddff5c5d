/*
 * Paints skin images, controls and menu items into off-screen pictures and checks their pixels.
 * paintOn supplies the blank picture, pictureOf dresses a control in a look for one painting, and
 * inkColumns measures how far the ink of an item from pictureOfItem reaches. The menu looks carry
 * state from the last box that they painted, so a box has to be painted before its items are
 * measured or drawn.
 */
#include "support/EditorRig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
juce::Image paintOn (int width, int height, const std::function<void (juce::Graphics&)>& paint)
{
    // The picture starts cleared, so a pixel that nothing was painted on has an alpha of 0. The
    // transparency checks and inkColumns rely on this.
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    paint (g);
    return image;
}

template <typename Look>
juce::Image pictureOf (juce::Component& control, int width, int height)
{
    Look look;
    control.setLookAndFeel (&look);
    control.setSize (width, height);
    const auto image = paintOn (width, height, [&] (auto& g) { control.paintEntireComponent (g, true); });
    // The look ends with this function, so the control has to let go of it first. The same control
    // can then be painted in another look.
    control.setLookAndFeel (nullptr);
    return image;
}
} // namespace

TEST (Skin, HasAnImageForEveryKey)
{
    // The skin is put in place before the table is built and its paths are read.
    installSkin();
    const UIAssetTable table;

    ASSERT_EQ (table.getAssetPaths().size(), 16);
    EXPECT_TRUE (table.getAssetPaths()["KUIASSET_SLIDER"].endsWith ("Skin/images/TheQuorlUI_Slider.png"));

    for (const auto& path : table.getAssetPaths().getAllValues())
        EXPECT_TRUE (juce::ImageFileFormat::loadFrom (juce::File (path)).isValid()) << path;
}

TEST (Skin, AnImageAddedChangedOrRemovedShowsAtTheNextPaint)
{
    // Nothing reads this table; it is there for its lifetime, which spans all the paintings below.
    const UIAssetTable keepsTheCache;
    const auto file = homeFile ("image.png");

    const auto drawn = [&] {
        return paintOn (8, 8, [&] (auto& g) { drawSkinImage (g, file.getFullPathName(), { 8, 8 }); }).getPixelAt (4, 4);
    };

    // No file exists yet, and a missing image must draw nothing.
    EXPECT_TRUE (drawn().isTransparent());

    for (const auto colour : { juce::Colours::red, juce::Colours::blue })
    {
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (paintOn (64, 32, [&] (auto& g) { g.fillAll (colour); }), png);
        // Both pictures have the same dimensions, so size cannot tell them apart. The pause keeps
        // the two writes at least 20 ms apart, which lets their file times differ.
        juce::Thread::sleep (20);
        file.replaceWithData (png.getData(), png.getDataSize());
        EXPECT_EQ (drawn(), colour);
    }

    // A file that no longer holds an image must draw nothing, not the blue picture from before.
    file.replaceWithText ("no image");
    EXPECT_TRUE (drawn().isTransparent());
    file.deleteFile();
    EXPECT_TRUE (drawn().isTransparent());
}

TEST (Looks, TheSpareOnesDrawToo)
{
    juce::Slider knob (juce::Slider::Rotary, juce::Slider::NoTextBox),
        bar (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    // A slider runs from 0 to 10 unless told otherwise, so 5 is the middle and the pointer stands
    // upright.
    knob.setValue (5.0);

    for (const auto& image :
         { pictureOf<LNF_BoundRotarySlider> (knob, 60, 40), pictureOf<LNF_BoundRotaryMacroSlider> (knob, 60, 40),
           pictureOf<LNF_BoundRotaryFooterSlider> (knob, 60, 40) })
    {
        // The centre is at (30, 20). The pointer is bright above it and the face dark below it,
        // while x = 5 lies outside a round knob of height 40, which spans 10 to 50.
        EXPECT_GT (image.getPixelAt (30, 10).getBrightness(), 0.6f) << "the pointer";
        EXPECT_TRUE (image.getPixelAt (30, 30).isOpaque() && image.getPixelAt (30, 30).getBrightness() < 0.3f);
        EXPECT_TRUE (image.getPixelAt (5, 20).isTransparent());
    }

    EXPECT_TRUE (pictureOf<LNF_BoundAmountSlider> (knob, 60, 40).getPixelAt (30, 20).isTransparent());
    EXPECT_TRUE (pictureOf<LNF_BoundHorizontalMixerSlider> (bar, 200, 40).getPixelAt (12, 10).isOpaque());

    juce::TextButton button;
    EXPECT_EQ (pictureOf<Textbutton_lnf> (button, 40, 20).getPixelAt (0, 10), juce::Colours::black);
    EXPECT_GT (pictureOf<Textbutton_inlet_lnf> (button, 40, 20).getPixelAt (20, 3).getBrightness(), 0.8f);
    EXPECT_TRUE (pictureOf<Textbutton_inlet_toggle_lnf> (button, 40, 20).getPixelAt (20, 10).isTransparent());
    // The same pixel is transparent while the button is off, so the grey can only come from the
    // toggle state.
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (pictureOf<Textbutton_inlet_toggle_lnf> (button, 40, 20).getPixelAt (20, 10), juce::Colour (0xff404040));

    juce::ComboBox box;
    EXPECT_GT (pictureOf<Combobox_inlet_lnf> (box, 40, 20).getPixelAt (4, 4).getBrightness(), 0.8f);
    const auto magnifier = pictureOf<Combobox_graph_resolution_lnf> (box, 100, 100);
    // The magnifier sits in the lower right corner, and the rest of the box stays clear around
    // (40, 40).
    EXPECT_EQ (magnifier.getPixelAt (88, 88), juce::Colours::black);
    EXPECT_TRUE (magnifier.getPixelAt (40, 40).isTransparent());
}

namespace
{
/** The columns from the first to the last that hold any ink; empty where there is none. */
juce::Range<int> inkColumns (const juce::Image& image)
{
    juce::Range<int> columns;

    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getAlpha() > 0)
            {
                // The first column has to start the range, since a union with the empty range at 0
                // would stretch it back to 0. After that only the end moves: ink in columns 3 and
                // 7 gives 3 to 8, the gap included.
                columns = columns.isEmpty() ? juce::Range<int> (x, x + 1) : columns.getUnionWith (x + 1);
                // One inked pixel is enough for a column, so the rows below it need no look.
                break;
            }

    return columns;
}

/** A popup item as its look draws it, at the left of a picture that leaves room for ink past the item's edge. */
juce::Image pictureOfItem (juce::LookAndFeel_V4& look, const juce::String& text, int width, int height)
{
    return paintOn (
        width + 400, height,
        [&] (auto& g) {
            // The item is active, but not highlighted or ticked and without a sub-menu, so no tick
            // or arrow adds to the ink of the text.
            look.drawPopupMenuItem (g, { width, height }, false, true, false, false, false, text, {}, {}, {});
        });
}
} // namespace

// The item of a name is as wide as the name needs in the font that draws it, and a name too long for its item ends
// in an ellipsis inside it: the picture is wider than the item, so ink past its edge would show.
TEST (Looks, KeepTheNamesInTheirMenuItems)
{
    const auto seasons = juce::String::fromUTF8 ("\xe6\x98\xa5\xe5\xa4\x8f\xe7\xa7\x8b\xe5\x86\xac");
    const juce::String names[] { "Pad", "Random steps wide",
                                 juce::String::repeatedString ("Slowly sweeping phaser, ", 5),
                                 juce::String::repeatedString (seasons, 10) };
    juce::ComboBox box;
    Combobox_white_lnf white;
    Combobox_inlet_lnf plain;
    Combobox_graph_preset_menu_lnf graph;

    // The list's type is spelled out because the three pointers have different types, from which
    // none could be deduced.
    for (auto* look : std::initializer_list<juce::LookAndFeel_V4*> { &white, &plain, &graph })
    {
        // The menu takes its font and indent from the box that was painted last.
        paintOn (200, 28, [&] (auto& g) { look->drawComboBox (g, 200, 28, false, 0, 0, 0, 0, box); });
        const auto kind = look == &white ? "white" : look == &plain ? "plain" : "graph";

        for (const auto& name : names)
        {
            int width = 0, height = 0;
            look->getIdealPopupMenuItemSizeWithOptions (name, false, 0, width, height, {});

            // An item three times as wide leaves room for the whole name and serves as the
            // reference. If the measured item shows ink of the same length, nothing was cut off.
            const auto whole = inkColumns (pictureOfItem (*look, name, 3 * width, height));
            const auto measured = inkColumns (pictureOfItem (*look, name, width, height));
            EXPECT_LE (measured.getEnd(), width) << kind << " " << name;
            EXPECT_EQ (measured.getLength(), whole.getLength()) << kind << " shows the whole of " << name;

            if (width > 150)
            {
                const auto narrow = inkColumns (pictureOfItem (*look, name, 150, height));
                // The ink must end inside the item but past column 100, so a name that vanished or
                // was cut to a few letters fails as well.
                EXPECT_LE (narrow.getEnd(), 150) << kind << " " << name;
                EXPECT_GT (narrow.getEnd(), 100) << kind << " shortens " << name << " to its item";
            }
        }
    }

    // A name that fitted keeps its item's size, and its text its font and place: in the plug-in bar's menu and in a
    // graph bar's, from boxes of their sizes at the editor's first size and at 1134 x 700.
    const auto fifteenPercent = [] (int width) { return (int) (0.15f * (float) width); };
    const struct
    {
        juce::LookAndFeel_V4& look;
        int boxWidth, boxHeight;
        float fontHeight;
        std::function<int (int width)> indent;
    } ordinary[] {
        { white, 203, 22, 15.0f, [] (int) { return 20; } },
        { white, 313, 33, 23.0f, [] (int) { return 31; } },
        { graph, 24, 18, 14.0f, fifteenPercent },
        { graph, 36, 26, 21.0f, fifteenPercent },
    };

    for (const auto& [look, boxWidth, boxHeight, fontHeight, indentOf] : ordinary)
    {
        // Two rows share each look, so the box is painted again for each row, or the second would
        // be measured with the first one's font.
        paintOn (boxWidth, boxHeight,
                 [&] (auto& g) { look.drawComboBox (g, boxWidth, boxHeight, false, 0, 0, 0, 0, box); });

        for (const juce::String name : { "Pad", "Slow phaser" })
        {
            int width = 0, height = 0, frameworkWidth = 0, frameworkHeight = 0;
            look.getIdealPopupMenuItemSizeWithOptions (name, false, 0, width, height, {});
            // The qualified call goes to the framework's own method even where the look overrides
            // it, which gives the size to compare with.
            look.LookAndFeel_V4::getIdealPopupMenuItemSize (name, false, 0, frameworkWidth, frameworkHeight);
            ASSERT_EQ (width, frameworkWidth) << name;
            ASSERT_EQ (height, frameworkHeight) << name;

            const auto before = paintOn (width + 400, height,
                                         [&] (auto& g)
                                         {
                                             g.setFont (Fonts::verdana (fontHeight));
                                             g.setColour (juce::Colour (0xff262626));
                                             // withX moves the rectangle without narrowing it, so
                                             // the text keeps the item's full width, counted from
                                             // the indent.
                                             g.drawText (name, juce::Rectangle (width, height).withX (indentOf (width)),
                                                         juce::Justification::centredLeft);
                                         });
            const auto now = pictureOfItem (look, name, width, height);

            // The comparison also covers the 400 columns to the right of the item, so stray ink
            // there fails too. It stops at the first pixel that differs.
            for (int x = 0; x < now.getWidth(); ++x)
                for (int y = 0; y < height; ++y)
                    ASSERT_EQ (now.getPixelAt (x, y), before.getPixelAt (x, y)) << name << " at " << x << ", " << y;
        }
    }
}
