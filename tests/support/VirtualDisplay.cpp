/*
 * Starts a private Xvfb server as a child process and acts on it through an Xlib connection of its
 * own, apart from the one the code under test opens. The constructor forks the server, reads its
 * display number from a pipe, exports it as DISPLAY and only then connects. The other methods
 * find, close and create windows, read pixels and move the pointer; those that change something
 * end with XSync, so that the server has handled the request before they return.
 */
#include "support/VirtualDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Corvanta::Testing
{
static VirtualDisplay* instance = nullptr;

struct VirtualDisplay::Connection
{
    // Looks only at direct children of the root, where windows stay since no window manager
    // reparents them. Xlib lists them bottom to top, so of several with the same title the topmost
    // wins; 0 means none.
    Window find (const char* title) const
    {
        Window root, parent, *children, found = 0;
        unsigned count = 0;
        XQueryTree (display, DefaultRootWindow (display), &root, &parent, &children, &count);

        for (unsigned i = 0; i < count; ++i)
        {
            if (XTextProperty name; XGetWMName (display, children[i], &name) != 0)
            {
                if (std::strcmp ((const char*) name.value, title) == 0)
                    found = children[i];

                XFree (name.value);
            }
        }

        XFree (children);
        return found;
    }

    pid_t server = 0;
    Display* display = nullptr;
    Atom protocols = 0, deleteWindow = 0;
};

VirtualDisplay::VirtualDisplay() : connection (std::make_unique<Connection>())
{
    int ends[2];

    if (pipe (ends) != 0)
        throw std::runtime_error ("cannot create a pipe");

    // The child inherits the pipe's write end across exec under the same number, which is how Xvfb
    // gets it.
    const auto descriptor = std::to_string (ends[1]);
    connection->server = fork();

    if (connection->server == 0)
    {
        // The server gets SIGTERM even if this process dies without running the destructor.
        prctl (PR_SET_PDEATHSIG, SIGTERM);
        close (STDOUT_FILENO);
        close (STDERR_FILENO);
        execlp ("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1600x1000x24", "-noreset", nullptr);
        _exit (EXIT_FAILURE);
    }

    // The server writes its display's number once it is ready.
    std::string name = ":";
    // With this copy closed, a server that fails to start leaves the pipe without a writer: read
    // returns 0, the name stays ":" and XOpenDisplay fails.
    close (ends[1]);

    for (char digit; read (ends[0], &digit, 1) == 1 && digit != '\n';)
        name += digit;

    close (ends[0]);
    setenv ("DISPLAY", name.c_str(), 1);
    XInitThreads();
    connection->display = XOpenDisplay (name.c_str());

    if (connection->display == nullptr)
        throw std::runtime_error ("cannot start Xvfb");

    // JUCE uses these only if they exist, which a window manager would see to.
    connection->protocols = XInternAtom (connection->display, "WM_PROTOCOLS", False);
    connection->deleteWindow = XInternAtom (connection->display, "WM_DELETE_WINDOW", False);

    for (const auto* atom : { "WM_TAKE_FOCUS", "WM_STATE", "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE" })
        XInternAtom (connection->display, atom, False);

    instance = this;
}

VirtualDisplay::~VirtualDisplay()
{
    XCloseDisplay (connection->display);
    kill (connection->server, SIGTERM);
    // Reaps the child, which would otherwise stay a zombie.
    waitpid (connection->server, nullptr, 0);
}

VirtualDisplay& VirtualDisplay::get()
{
    return *instance;
}

std::optional<VirtualDisplay::Area> VirtualDisplay::findWindow (const char* title) const
{
    const auto window = connection->find (title);
    XWindowAttributes attributes {};

    // A window that exists but isn't mapped counts as absent.
    if (window == 0 || XGetWindowAttributes (connection->display, window, &attributes) == 0
        || attributes.map_state != IsViewable)
        return {};

    return Area { attributes.x, attributes.y, attributes.width, attributes.height };
}

void VirtualDisplay::closeWindow (const char* title) const
{
    // This only asks: the window's owner gets the message and decides whether to close.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = connection->find (title);
    event.xclient.message_type = connection->protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long) connection->deleteWindow;

    XSendEvent (connection->display, event.xclient.window, False, NoEventMask, &event);
    XSync (connection->display, False);
}

std::vector<std::uint32_t> VirtualDisplay::readPixels (Area area) const
{
    // The area must lie within the 1600 by 1000 screen, or the server refuses.
    auto* image = XGetImage (connection->display, DefaultRootWindow (connection->display), area.x, area.y,
                             (unsigned) area.width, (unsigned) area.height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;

    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            pixels.push_back ((std::uint32_t) XGetPixel (image, x, y) & 0xffffff);

    XDestroyImage (image);
    return pixels;
}
void* VirtualDisplay::createWindow (Area area) const
{
    auto* display = connection->display;
    const auto window = XCreateSimpleWindow (display, DefaultRootWindow (display), area.x, area.y,
                                             (unsigned) area.width, (unsigned) area.height, 0, 0, 0);
    XMapWindow (display, window);
    XSync (display, False);
    // The handle is the window's ID cast to a pointer, not an address.
    return (void*) window;
}

void VirtualDisplay::destroyWindow (void* window) const
{
    XDestroyWindow (connection->display, (Window) window);
    XSync (connection->display, False);
}

void VirtualDisplay::movePointer (int x, int y) const
{
    auto* display = connection->display;
    XWarpPointer (display, None, DefaultRootWindow (display), 0, 0, 0, 0, x, y);
    XSync (display, False);
}
} // namespace Corvanta::Testing
