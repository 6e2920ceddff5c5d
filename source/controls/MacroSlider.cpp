/*
 * Builds one macro from its knob, tile and label, and keeps the label's text in the parameter
 * tree. An edit goes from onTextChange to storeMacroLabel(). A change message from the tree goes
 * to loadMacroLabel(), which sets the text without a notification so that loading does not store
 * it again. Both reach the label's node through labelNodeOf(), inside withState().
 */
#include "controls/MacroSlider.h"

#include "style/Proportions.h"

namespace Corvanta
{
// Presets keep only the parameters' nodes, so the labels ride on the first of them.
static juce::ValueTree labelNodeOf (juce::ValueTree& root)
{
    // Creates the node if there is none, so even reading a label can alter the tree.
    return root.getOrCreateChildWithName (ParameterTree::nodeType, nullptr);
}

MacroSlider::MacroSlider (size_t macroIndex, ParameterTree& parameters, SharedProcessorState& state,
                          const AssetPaths& assets)
    : HintedComponent (state),
      bindableKnob (BindableIds::forMacro (macroIndex), parameters, state, assets[UIAssetTable::macroSlider]),
      tree (parameters),
      labelKey ("M" + juce::String (macroIndex + 1) + ".LBL"),
      defaultLabel ("Macro " + juce::String (macroIndex + 1)),
      envelop (InletMETADefinitions::macroIds[macroIndex], parameters, state)
{
    setComponentID (envelop.getComponentID());

    bindableKnob.setCaption (defaultLabel, false);
    bindableKnob.setHelpText ("A Macro control binds with other controls by drag and drop.");
    bindableKnob.useMacroKnobStyle();
    bindableKnob.arcRadius = { 0.5f, 0.6f };
    bindableKnob.knob.setMouseDragSensitivity (900);
    // A value of 0.375 shows as 37%, since the cast drops the fraction.
    whenTurnedByHand (bindableKnob.knob, [this]
                      { setHelpText (juce::String ((int) (100.0f * (float) bindableKnob.knob.getValue())) + "% "); });
    addAndMakeVisible (bindableKnob);

    envelop.rounded = envelop.boldNumber = false;
    envelop.numberOnly = true;
    addAndMakeVisible (envelop);

    // Opens on a double click, not on a single one, and keeps the typed text when the focus is
    // lost.
    label.setEditable (false, true, false);
    label.setJustificationType (juce::Justification::centred);
    label.setLookAndFeel (&labelLookAndFeel);
    // Brings the label's mouse events to mouseEnter(), but not those of its children, such as the
    // open editor.
    label.addMouseListener (this, false);
    label.onTextChange = [this] { storeMacroLabel(); };
    addAndMakeVisible (label);

    tree.addChangeListener (this);
    loadMacroLabel();
}

MacroSlider::~MacroSlider()
{
    tree.removeChangeListener (this);
}

void MacroSlider::loadMacroLabel()
{
    label.setText (tree.withState ([this] (auto& root)
                                   { return labelNodeOf (root).getProperty (labelKey, defaultLabel).toString(); }),
                   juce::dontSendNotification);
}

void MacroSlider::storeMacroLabel()
{
    tree.withState ([this] (auto& root) { tree.setNodeProperty (labelNodeOf (root), labelKey, label.getText()); });
    // Comes after withState() has returned, so that the host is not told from inside it.
    tree.tellHostOfLastingChange();
}

void MacroSlider::mouseEnter (const juce::MouseEvent& event)
{
    if (event.eventComponent == &label)
        setHelpText ("Set custom macro labels by double clicking the text.");
}

void MacroSlider::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto knobWidth = rounded (0.575f, w), stripHeight = truncated (0.2f, h);
    // At 200 by 200 the knob is 115 wide and 143 high, with its corner at 42, 38. The strip at the
    // top is 40 high, so the two overlap by 2.
    const auto knobHeight = 1.25f * (float) knobWidth;

    bindableKnob.setBounds ((w - knobWidth) / 2, (int) (0.5f * ((float) h - knobHeight) + (float) rounded (0.05f, h)),
                            knobWidth, (int) knobHeight);
    envelop.setBounds (0, 0, truncated (0.25f, w), stripHeight);
    label.setBounds (envelop.getRight(), 0, truncated (0.75f, w), stripHeight);
}
} // namespace Corvanta
