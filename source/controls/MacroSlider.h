/*
 * Declares a macro that is a modulation source through its tile and, through its knob, also a
 * control with slots of its own. Change messages from the tree reload its name.
 */
#pragma once

#include "controls/BindableSliderComponent.h"
#include "controls/Envelop.h"
#include "style/ButtonLookAndFeels.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** One macro: its source tile, a name that the user can edit, and its knob. */
class MacroSlider : public HintedComponent, private juce::ChangeListener
{
public:
    MacroSlider (size_t macroIndex, ParameterTree&, SharedProcessorState&, const AssetPaths&);
    ~MacroSlider() override;

    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    // Empty, so no inherited handler runs when the mouse leaves.
    void mouseExit (const juce::MouseEvent&) override {}

    BindableSliderComponent bindableKnob;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { loadMacroLabel(); }
    void loadMacroLabel();
    void storeMacroLabel();

    ParameterTree& tree;
    const juce::Identifier labelKey;
    const juce::String defaultLabel;
    // Declared before the label that uses it, and therefore destroyed after it.
    MacroLabel_lnf labelLookAndFeel;
    juce::Label label;
    Envelop envelop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MacroSlider)
};
} // namespace Corvanta
