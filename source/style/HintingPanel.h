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

protected:
    void postHint (const juce::MouseEvent& event)
    {
        const auto found = hints.find (event.eventComponent->getComponentID());
        setHelpText (found != hints.end() ? found->second : juce::String());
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
