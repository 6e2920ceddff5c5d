/*
 * Paints the bar's background and lays the macro rack over it, restyled to suit. The constructor
 * sets the number of visible macros before the first layout, since the rack reads it in resized().
 */
#pragma once

#include "controls/MacroRackComponent.h"

namespace Corvanta
{
/** The macro bar. It shows the first two macros; the others can only be automated. */
class MacroContainer : public juce::Component
{
public:
    MacroContainer (ParameterTree& tree, SharedProcessorState& state, const AssetPaths& assets)
        : imagePath (assets[UIAssetTable::macroContainer]),
          macroRack (tree, state, assets)
    {
        macroRack.visibleCount = 2;
        addAndMakeVisible (macroRack);

        // Runs after each macro's constructor has chosen a knob style of its own, and covers all
        // the macros, not just the first two.
        for (auto& macro : macroRack.macros)
        {
            auto& knob = macro.bindableKnob;
            knob.useWhiteKnobStyle();
            knob.setSlotTextColour (SillyColors::paper);
            knob.arcColour = SillyColors::paper;
            knob.arcMirrorColour = SillyColors::signalRed;
        }
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (SillyColors::charcoal);
        drawSkinImage (g, imagePath, getLocalBounds());
    }

    // A bar 450 wide gives the rack 454, so the columns are slightly wider and the excess is
    // clipped at the right.
    void resized() override { macroRack.setBounds (0, 0, truncated (1.01f, getWidth()), getHeight()); }

private:
    const juce::String imagePath;
    MacroRackComponent macroRack;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MacroContainer)
};
} // namespace Corvanta
