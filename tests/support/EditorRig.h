#pragma once

#include "editor/TemplateProcessorEditor.h"
#include "support/Rig.h"

namespace Corvanta::Testing
{
using Position = juce::Point<float>;
using Modifiers = juce::ModifierKeys;

/** The first descendant of this type, and of this component ID if one is given; null if there is none. */
template <typename Type>
Type* search (juce::Component& parent, const juce::String& id = {})
{
    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child);
            match != nullptr && (id.isEmpty() || child->getComponentID() == id))
            return match;

        if (auto* match = search<Type> (*child, id))
            return match;
    }

    return nullptr;
}

template <typename Type>
Type& find (juce::Component& parent, const juce::String& id = {})
{
    if (auto* found = search<Type> (parent, id))
        return *found;

    throw std::logic_error ("no component " + id.toStdString());
}

inline Position centreOf (const juce::Component& component)
{
    return component.getLocalBounds().getCentre().toFloat();
}

/** Feeds events to a component's window, so that they are hit-tested, forwarded and counted like real ones. */
class Mouse
{
public:
    ~Mouse() { hold ({}); }

    void hold (int modifierKeys) { Modifiers::currentModifiers = keys = modifierKeys; }

    void moveTo (juce::Component& component) { moveTo (component, centreOf (component)); }

    void moveTo (juce::Component& component, Position position)
    {
        peer = component.getPeer();
        place = peer->getComponent().getLocalPoint (&component, position);
        send();
    }

    void moveBy (Position offset)
    {
        place += offset;
        send();
    }

    /** Long after the last click. */
    void press (int button = Modifiers::leftButtonModifier)
    {
        time += 2000;
        setButtons (button);
    }

    void release() { setButtons (0); }

    void click (juce::Component& component) { click (component, centreOf (component)); }

    void click (juce::Component& component, Position position)
    {
        moveTo (component, position);
        press();
        release();
    }

    void ctrlClick (juce::Component& component)
    {
        hold (Modifiers::ctrlModifier);
        click (component);
        hold ({});
    }

    void doubleClick (juce::Component& component, Position position)
    {
        click (component, position);
        clickAgain();
    }

    /** Clicks again where the last click was, soon enough to make a double click of the two. */
    void clickAgain()
    {
        setButtons (Modifiers::leftButtonModifier);
        release();
    }

    void drag (juce::Component& component, Position from, Position offset)
    {
        moveTo (component, from);
        press();
        moveBy (offset / 2.0f);
        moveBy (offset / 2.0f);
        release();
    }

    /** Leaves the button down. */
    void carry (juce::Component& tile, juce::Component& target)
    {
        // The framework takes a moment to put away the last drag, and starts no other until then.
        pumpUntil ([&]
                   { return ! juce::DragAndDropContainer::findParentDragContainerFor (&tile)->isDragAndDropActive(); });
        moveTo (tile);
        press();
        moveBy ({ 0.0f, 10.0f });
        moveTo (target);
    }

private:
    void setButtons (int newButtons)
    {
        buttons = newButtons;
        send();
    }

    void send()
    {
        Modifiers::currentModifiers = keys | buttons;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, place, keys | buttons, 0.0f, 0.0f,
                                ++time);
    }

    juce::ComponentPeer* peer = nullptr;
    Position place;
    int keys = 0, buttons = 0;
    juce::int64 time = juce::Time::currentTimeMillis();
};

/** A hosted plug-in whose editor is open in a window. */
struct EditorRig : Rig
{
    explicit EditorRig (const Settings& settings = {}) : Rig (settings)
    {
        // Out of the way, so that the real pointer sends no events of its own.
        juce::Desktop::setMousePosition ({});
        openEditor();
        pump (50);
    }

    ~EditorRig()
    {
        closeEditor();
        pump (20);
    }

    juce::AudioProcessorEditor& editor() { return openEditor().getEditor(); }

    template <typename Type>
    Type& get (const juce::String& id = {})
    {
        return find<Type> (editor(), id);
    }

    const juce::String& helpText() { return shared().helpText; }

    Mouse mouse;
};

/** The callout, menu or dialog in front, once there is one. */
inline juce::Component* waitForModal()
{
    pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; });
    return juce::Component::getCurrentlyModalComponent();
}
} // namespace Corvanta::Testing
