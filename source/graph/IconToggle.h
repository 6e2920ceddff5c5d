#pragma once

#include "definitions/ParameterValue.h"
#include "style/Icons.h"

namespace Corvanta
{
/** An icon that switches a parameter on and off. */
class IconToggle : public juce::DrawableButton
{
public:
    IconToggle (const juce::String& name, const Icons::Face& off, const Icons::Face& on,
                juce::AudioProcessorValueTreeState& tree, const juce::String& parameterId)
        : DrawableButton (name, ImageFitted),
          attachment (tree, parameterId, *this)
    {
        Icons::setFaces (*this, off, on);
        setClickingTogglesState (true);
        setComponentID (parameterId);
    }

    /** The off face of a toggle that has only one icon. */
    static Icons::Face dimmed (const juce::Path& icon)
    {
        return { icon, { SillyColors::dimmedIcon, SillyColors::iconColours.over, SillyColors::iconColours.down } };
    }

private:
    ButtonAttachment attachment;
};
} // namespace Corvanta
