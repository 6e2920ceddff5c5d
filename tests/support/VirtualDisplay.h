#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvanta::Testing
{
/** An X server of this process's own, so that tests running side by side share no pointer and no focus.
    Xlib's macros clash with JUCE's names, so none of either appears here.
*/
class VirtualDisplay
{
public:
    struct Area
    {
        int x, y, width, height;
    };

    /** Starts Xvfb and points DISPLAY at it. */
    VirtualDisplay();
    ~VirtualDisplay();

    static VirtualDisplay& get();

    /** Where the visible window of this title is, if there is one. */
    std::optional<Area> findWindow (const char* title) const;

    /** Does what a window manager does when the close button is pressed. */
    void closeWindow (const char* title) const;

    /** As 0xRRGGBB, row by row. */
    std::vector<std::uint32_t> readPixels (Area) const;

    /** A bare window, shown, such as a host embeds a plug-in's editor in. Its handle is for addToDesktop(). */
    void* createWindow (Area) const;
    void destroyWindow (void* window) const;

    /** As the user moves the mouse, in the screen's pixels. */
    void movePointer (int x, int y) const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};
} // namespace Corvanta::Testing
