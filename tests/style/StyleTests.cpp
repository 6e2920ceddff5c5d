#include "support/EditorRig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
juce::Image paintOn (int width, int height, const std::function<void (juce::Graphics&)>& paint)
{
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
    control.setLookAndFeel (nullptr);
    return image;
}
} // namespace

TEST (Skin, HasAnImageForEveryKey)
{
    installSkin();
    const UIAssetTable table;

    ASSERT_EQ (table.getAssetPaths().size(), 16);
    EXPECT_TRUE (table.getAssetPaths()["KUIASSET_SLIDER"].endsWith ("Skin/images/TheQuorlUI_Slider.png"));

    for (const auto& path : table.getAssetPaths().getAllValues())
        EXPECT_TRUE (juce::ImageFileFormat::loadFrom (juce::File (path)).isValid()) << path;
}

TEST (Skin, AnImageAddedChangedOrRemovedShowsAtTheNextPaint)
{
    const UIAssetTable keepsTheCache;
    const auto file = homeFile ("image.png");

    const auto drawn = [&] {
        return paintOn (8, 8, [&] (auto& g) { drawSkinImage (g, file.getFullPathName(), { 8, 8 }); }).getPixelAt (4, 4);
    };

    EXPECT_TRUE (drawn().isTransparent());

    for (const auto colour : { juce::Colours::red, juce::Colours::blue })
    {
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (paintOn (64, 32, [&] (auto& g) { g.fillAll (colour); }), png);
        juce::Thread::sleep (20);
        file.replaceWithData (png.getData(), png.getDataSize());
        EXPECT_EQ (drawn(), colour);
    }

    file.replaceWithText ("no image");
    EXPECT_TRUE (drawn().isTransparent());
    file.deleteFile();
    EXPECT_TRUE (drawn().isTransparent());
}

TEST (Looks, TheSpareOnesDrawToo)
{
    juce::Slider knob (juce::Slider::Rotary, juce::Slider::NoTextBox),
        bar (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    knob.setValue (5.0);

    for (const auto& image :
         { pictureOf<LNF_BoundRotarySlider> (knob, 60, 40), pictureOf<LNF_BoundRotaryMacroSlider> (knob, 60, 40),
           pictureOf<LNF_BoundRotaryFooterSlider> (knob, 60, 40) })
    {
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
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (pictureOf<Textbutton_inlet_toggle_lnf> (button, 40, 20).getPixelAt (20, 10), juce::Colour (0xff404040));

    juce::ComboBox box;
    EXPECT_GT (pictureOf<Combobox_inlet_lnf> (box, 40, 20).getPixelAt (4, 4).getBrightness(), 0.8f);
    const auto magnifier = pictureOf<Combobox_graph_resolution_lnf> (box, 100, 100);
    EXPECT_EQ (magnifier.getPixelAt (88, 88), juce::Colours::black);
    EXPECT_TRUE (magnifier.getPixelAt (40, 40).isTransparent());
}
