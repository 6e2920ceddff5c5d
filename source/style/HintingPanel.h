#pragma once

#include "style/HintedComponent.h"

#include <map>

namespace Corvanta
{
/** A panel that shows a hint for whichever of its controls the mouse is over. */
class HintingPanel : public HintedComponent
{
public:
    using HintedComponent::HintedComponent;

    void mouseEnter (const juce::MouseEvent& event) override { postHint (event); }

    /** Moving on within the panel keeps the hint for whatever comes next. */
    void mouseExit (const juce::MouseEvent& event) override
    {
        // The framework has already put the mouse where it went.
        if (const auto* next = event.source.getComponentUnderMouse(); next != this && ! isParentOf (next))
            postHelpMessage (false);
    }

protected:
    /** Where nothing has a hint, as on the panel's own background, the last hint stays. */
    void postHint (const juce::MouseEvent& event)
    {
        if (const auto found = hints.find (event.eventComponent->getComponentID()); found != hints.end())
            setHelpText (found->second);
    }

    void addControl (juce::Component& control, const juce::String& componentId, const juce::String& text)
    {
        addAndMakeVisible (control);
        control.setComponentID (componentId);
        control.addMouseListener (this, true);
        setHint (control, text);
    }

    void setHint (const juce::Component& control, const juce::String& text) { hints[control.getComponentID()] = text; }

private:
    std::map<juce::String, juce::String> hints;
};
} // namespace Corvanta
