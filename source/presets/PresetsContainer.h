/*
 * Declares the preset bar, which ties a combo box, its menu, a save dialog and three buttons to
 * one PresetManager. Stepping back and stepping on share stepPreset() and differ only in its flag.
 * The listener bases are private, so only the class itself can register the bar for keys and
 * change messages.
 */
#pragma once

#include "presets/PresetManager.h"
#include "presets/PresetMenu.h"
#include "presets/PresetSaveDialog.h"
#include "style/ButtonLookAndFeels.h"
#include "style/ComboBoxLookAndFeels.h"
#include "style/HintingPanel.h"
#include "style/UIAssetTable.h"

namespace Corvanta
{
/** The preset bar. Its three buttons are invisible areas over the glyphs of its skin image. */
class PresetsContainer : public HintingPanel, private juce::KeyListener, private juce::ChangeListener
{
public:
    PresetsContainer (Service::PresetManager&, ParameterTree&, SharedProcessorState&, const AssetPaths&);
    ~PresetsContainer() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& event) override { postHint (event); }

private:
    using HintingPanel::keyPressed;
    using HintingPanel::keyStateChanged;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void buildPresetMenu (bool arm);
    void showCurrentPreset (juce::NotificationType);
    void stepPreset (bool forwards);
    void selectPreviousPreset() { stepPreset (false); }
    void selectNextPreset() { stepPreset (true); }
    void presetBoxChanged();

    ParameterTree& parameters;
    Service::PresetManager& presetManager;
    const juce::String imagePath;

    // Members are destroyed in reverse order, so declaring the look-and-feels before the buttons
    // and the box lets them outlive the components.
    Combobox_white_lnf presetBoxLookAndFeel;
    Textbutton_white_lnf presetButtonLookAndFeel;
    juce::TextButton saveButton, previousButton, nextButton;
    PresetBox presetBox;
    // This initialiser uses presetBox and presetManager, so both have to stay declared above it.
    PresetMenu presetMenu { presetBox, presetManager };
    PresetSaveDialog saveDialog { presetManager };

    bool presetChangeToggle = true;
    bool loadOnChangeArmed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetsContainer)
};
} // namespace Corvanta
