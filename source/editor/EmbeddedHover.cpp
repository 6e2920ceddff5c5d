// On Linux, the framework's own layer over X, which it opens to its modules through this switch.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "editor/EmbeddedHover.h"

namespace Corvanta
{
#if JUCE_LINUX || JUCE_BSD
namespace
{
struct PointerPlace
{
    ::Window window;
    juce::Point<int> position;
};

/** The innermost window under the pointer, and the pointer's place in it in physical pixels. */
std::optional<PointerPlace> findPointer()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();

    if (windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
        return {};

    auto* display = windowSystem->getDisplay();
    const auto& x11 = *juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    for (auto window = x11.xRootWindow (display, x11.xDefaultScreen (display));;)
    {
        ::Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int buttons = 0;

        if (x11.xQueryPointer (display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons) == False)
            return {};

        if (child == None)
            return PointerPlace { window, { x, y } };

        window = child;
    }
}

::Window windowOf (const juce::ComponentPeer& peer)
{
    return (::Window) (juce::pointer_sized_uint) peer.getNativeHandle();
}

bool isListedFirst (juce::ComponentPeer& peer)
{
    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* window = desktop.getComponent (i); window->isVisible() && window->getPeer() != nullptr)
            return window == &peer.getComponent();

    return true;
}

// What the framework would have done, had it known where the pointer is.
void movePointerIn (juce::ComponentPeer& peer)
{
    if (const auto pointer = findPointer(); pointer.has_value() && pointer->window == windowOf (peer))
        peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                               pointer->position.toFloat() / (float) peer.getPlatformScaleFactor(),
                               juce::ModifierKeys::currentModifiers, juce::MouseInputSource::defaultPressure,
                               juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
}

void listFirstTheWindowOfThePointer()
{
    // A drag keeps to its own component, and a modal one takes the pointer from every other.
    if (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown()
        || juce::Component::getCurrentlyModalComponent() != nullptr)
        return;

    const auto pointer = findPointer();

    if (! pointer.has_value())
        return;

    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
    {
        if (auto* peer = juce::ComponentPeer::getPeer (i); windowOf (*peer) == pointer->window)
        {
            if (isListedFirst (*peer))
                return;

            peer->handleBroughtToFront();

            // Not from inside an event that the framework may still be handing out.
            juce::MessageManager::callAsync (
                [peer]
                {
                    if (juce::ComponentPeer::isValidPeer (peer))
                        movePointerIn (*peer);
                });

            return;
        }
    }
}
} // namespace

// The pointer may come into this window while another is listed first, and then no event of it arrives here.
EmbeddedHover::EmbeddedHover (juce::Component& owner) : editor (owner)
{
    startTimer (50);
}

void EmbeddedHover::timerCallback()
{
    if (auto* peer = editor.getPeer(); peer != nullptr && ! isListedFirst (*peer))
        listFirstTheWindowOfThePointer();
}

void EmbeddedHover::pointerEntered()
{
    if (juce::ComponentPeer::getNumPeers() > 1)
        listFirstTheWindowOfThePointer();
}
#else
EmbeddedHover::EmbeddedHover (juce::Component& owner) : editor (owner) {}
void EmbeddedHover::timerCallback() {}
void EmbeddedHover::pointerEntered() {}
#endif
} // namespace Corvanta
