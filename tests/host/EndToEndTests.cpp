#include "support/VirtualDisplay.h"
#include "support/WaveFiles.h"

#include <future>

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
using Area = VirtualDisplay::Area;

/** Someone at the real window of a running quorl-host, who looks at the screen before each next step. */
class User
{
public:
    User()
    {
        waitFor ("a window", [this] { return (window = display.findWindow ("Quorl")).has_value(); });
        waitFor ("the skin", [this] { return look ({ 0, 6, 1, 1 })[0] == 0x6480a4; });
    }

    ~User() { display.closeWindow ("Quorl"); }

    /** Places are in the editor's pixels at its default size. */
    juce::String at (int x, int y) const
    {
        return juce::String::formatted (" mousemove %d %d ", window->x + x, window->y + y);
    }

    void act (const juce::String& commands) const { ASSERT_EQ (std::system (("xdotool " + commands).toRawUTF8()), 0); }

    void actUntilChanged (const juce::String& commands, Area area) const
    {
        const auto before = look (area);
        act (commands);
        waitFor (commands, [&] { return look (area) != before; });
    }

    void actUntilNodeAt (const juce::String& commands, int x, int y) const
    {
        const auto isInk = [] (auto pixel) { return pixel == 0x4c4c84 || pixel == 0x808080; };
        act (commands);
        waitFor (commands, [&] { return std::ranges::all_of (look ({ x - 1, y - 2, 3, 4 }), isInk); });
    }

    /** Until the help bar shows a text that is a few words long, or one that is longer. */
    void actUntilHint (const juce::String& commands, bool isLong) const
    {
        const auto hasText = [this] (int x) {
            return std::ranges::any_of (look ({ x, 436, 40, 14 }), [] (auto pixel) { return (pixel & 0xff) < 0x80; });
        };

        act (commands);
        waitFor (commands, [&] { return hasText (200) && hasText (320) == isLong; });
    }

private:
    std::vector<std::uint32_t> look (Area area) const
    {
        return display.readPixels ({ window->x + area.x, window->y + area.y, area.width, area.height });
    }

    static void waitFor (const juce::String& what, const std::function<bool()>& condition)
    {
        if (! pumpUntil (condition))
            throw std::runtime_error ("never saw: " + what.toStdString());
    }

    const VirtualDisplay& display = VirtualDisplay::get();
    std::optional<Area> window;
};

void drawBindAndStep (const User& user)
{
    const Area otherSlot { 66, 364, 26, 15 }, cutoffArc { 6, 320, 51, 42 }, typeName { 0, 282, 146, 17 };

    user.actUntilNodeAt (user.at (459, 256) + "mousedown 1", 459, 256);
    user.actUntilNodeAt (user.at (400, 200) + user.at (322, 130) + "mouseup 1", 322, 130);

    user.actUntilChanged (user.at (228, 98) + "mousedown 1" + user.at (228, 140), otherSlot);
    user.actUntilChanged (user.at (19, 371) + "mouseup 1", otherSlot);

    // A slot takes drags from the knob's next tick on; two of the help bar's slower ticks span one.
    user.actUntilHint (user.at (550, 20), false);
    user.actUntilHint (user.at (19, 371), true);

    user.actUntilChanged ("mousedown 1" + user.at (19, 471) + user.at (19, 671) + "mouseup 1", cutoffArc);
    user.actUntilChanged (user.at (173, 290) + "click 1", typeName);
}

/** Its output goes where the test's goes, so that an assertion in it fails the test. */
int runHost (const juce::String& arguments)
{
    return std::system (("timeout 300 '" QUORL_HOST "' " + arguments).toRawUTF8());
}
} // namespace

TEST (EndToEnd, EditsInARealWindowAreStoredAndHeard)
{
    installSkin();

    auto host = std::async (std::launch::async, runHost, "edit --state ~/state");
    drawBindAndStep (User());
    ASSERT_EQ (host.get(), 0);

    Rig rig;
    juce::MemoryBlock state;
    ASSERT_TRUE (homeFile ("state").loadFileAsData (state) && rig.setState (state));

    EXPECT_NEAR (rig.getParameter ("G_0P01_.X"), 0.25f, 0.01f);
    EXPECT_NEAR (rig.getParameter ("G_0P01_.Y"), 0.05f, 0.01f);
    EXPECT_EQ (rig.getParameter ("G_0P02_.Act"), 1.0f);
    EXPECT_EQ (rig.getParameter (cutoffSource), 0.0f);
    EXPECT_NEAR (rig.getParameter (cutoffAmount), 0.2f, 0.01f);
    EXPECT_EQ (juce::roundToInt (rig.getParameter (filterType)), 12);

    writeWave (homeFile ("in.wav"), noise (0.25f, 96000));
    ASSERT_EQ (runHost ("render ~/in.wav ~/out.wav --state ~/state"), 0);
    EXPECT_GT (levelSwingDb (readWave (homeFile ("out.wav"))), 5.0f);
}
