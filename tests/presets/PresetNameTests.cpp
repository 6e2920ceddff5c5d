#include "support/PresetFiles.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
/** Paints as the screen does, and keeps the number of every glyph that it draws. */
struct GlyphRecorder : juce::LowLevelGraphicsSoftwareRenderer
{
    using LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    void drawGlyphs (juce::Span<const uint16_t> numbers, juce::Span<const juce::Point<float>> positions,
                     const juce::AffineTransform& transform) override
    {
        glyphs.insert (glyphs.end(), numbers.begin(), numbers.end());
        LowLevelGraphicsSoftwareRenderer::drawGlyphs (numbers, positions, transform);
    }

    std::vector<uint16_t> glyphs;
};

std::vector<uint16_t> glyphsDrawnBy (juce::Component& component)
{
    const juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    GlyphRecorder recorder (image);
    juce::Graphics g (recorder);
    component.paintEntireComponent (g, true);
    return recorder.glyphs;
}

struct OpenMenus
{
    juce::Component &menu, &subMenu;
};

/** Opens the box's menu, whose only item is the sub-menu of the loose presets, and then that sub-menu. */
OpenMenus openLoosePresets (EditorRig& rig, juce::ComboBox& box)
{
    rig.mouse.click (box);
    auto& menu = *waitForModal();
    auto& desktop = juce::Desktop::getInstance();
    const auto windows = desktop.getNumComponents();

    // A menu follows the pointer itself, not the events.
    juce::Desktop::setMousePosition (menu.getScreenBounds().getCentre());
    pumpUntil ([&] { return desktop.getNumComponents() > windows; });
    return { menu, *desktop.getComponent (desktop.getNumComponents() - 1) };
}
} // namespace

// Where the editor's font lacks a character, the framework draws it in one that has it, also when it shortens
// the name with an ellipsis. A font draws a character that it lacks as its glyph 0, the missing-glyph box.
TEST (PresetNames, ShowTheirCharactersAlsoWhereTheyAreShortened)
{
    const struct
    {
        const char* box;
        juce::String file, contents;
        // Where the long name is sure to be shortened: the plug-in bar's box is narrower than it, and the graph
        // bar's box is an icon, and its menu is narrower than the name.
        const char* shortensIn;
    } bars[] {
        { "PRST.ID.LST", "PluginPresets/%.vrl", presetWithCutoff (0.25f), "box" },
        { "G_0GRPH.PRST.ID.LST", "GraphPresets/%.grph", graphPresetWith (R"(["P00_", [0, 0, 0.5, 1]])"), "menu" },
    };
    const auto seasons = juce::String::fromUTF8 ("\xe6\x98\xa5\xe5\xa4\x8f\xe7\xa7\x8b\xe5\x86\xac");

    for (const auto& bar : bars)
    {
        for (const auto& name : { seasons, juce::String::repeatedString (seasons, 12) })
        {
            const auto preset = userFile (bar.file.replace ("%", name));
            put (preset, bar.contents);
            EditorRig rig;
            auto& box = rig.get<juce::ComboBox> (bar.box);
            box.setSelectedId (1, juce::dontSendNotification);

            auto& subMenu = openLoosePresets (rig, box).subMenu;
            const std::map<juce::String, std::vector<uint16_t>> places { { "box", glyphsDrawnBy (box) },
                                                                         { "menu", glyphsDrawnBy (subMenu) } };
            juce::Component::getCurrentlyModalComponent()->exitModalState (0);

            for (const auto& [place, glyphs] : places)
                EXPECT_EQ (std::count (glyphs.begin(), glyphs.end(), 0), 0) << bar.box << " " << place << " " << name;

            const auto& shortened = places.at (bar.shortensIn);
            EXPECT_FALSE (places.at ("menu").empty());
            EXPECT_TRUE (name == seasons || (! shortened.empty() && shortened.size() < (size_t) name.length()))
                << bar.box << " shortens a long name in its " << bar.shortensIn;

            preset.deleteFile();
        }
    }
}

// A sub-menu of long names stands beside its parent, within the editor, at the first size and at a larger one.
TEST (PresetNames, LongOnesKeepTheirMenuBesideItsParentInTheEditor)
{
    const struct
    {
        const char* box;
        juce::String file;
    } bars[] { { "PRST.ID.LST", "PluginPresets/%.vrl" }, { "G_0GRPH.PRST.ID.LST", "GraphPresets/%.grph" } };
    const auto seasons = juce::String::fromUTF8 ("\xe6\x98\xa5\xe5\xa4\x8f\xe7\xa7\x8b\xe5\x86\xac");
    std::vector<juce::File> presets;

    for (const auto& bar : bars)
        for (const auto& name : { juce::String::repeatedString ("Slowly sweeping phaser, ", 5),
                                  juce::String::repeatedString (seasons, 15) })
            put (presets.emplace_back (userFile (bar.file.replace ("%", name))), {});

    for (const auto& bar : bars)
    {
        for (const auto size : { juce::Point (735, 454), juce::Point (1134, 700) })
        {
            EditorRig rig;
            rig.editor().setSize (size.x, size.y);
            pump (50);

            const auto menus = openLoosePresets (rig, rig.get<juce::ComboBox> (bar.box));
            const auto editor = rig.editor().getScreenBounds();
            const auto menu = menus.menu.getScreenBounds(), subMenu = menus.subMenu.getScreenBounds();
            juce::Component::getCurrentlyModalComponent()->exitModalState (0);

            EXPECT_FALSE (subMenu.intersects (menu)) << bar.box << " at " << size.x;
            EXPECT_TRUE (editor.getHorizontalRange().contains (subMenu.getHorizontalRange()))
                << bar.box << " at " << size.x << ": " << subMenu.toString() << " in " << editor.toString();
        }
    }

    for (const auto& preset : presets)
        preset.deleteFile();
}
