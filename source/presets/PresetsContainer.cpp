/*
 * Runs the preset bar: a save button, two step buttons and a box with the menu. A change of the
 * box loads a preset only while loadOnChangeArmed is set, which a click or key press on the box
 * does, and presetBoxChanged() takes the flag back. Other updates just show what PresetManager
 * holds as current. After a save or a step the menu is built anew, because item ids are positions
 * in a list of files that may have changed.
 */
#include "presets/PresetsContainer.h"

#include "style/Proportions.h"

namespace Corvanta
{
PresetsContainer::PresetsContainer (Service::PresetManager& manager, ParameterTree& tree, SharedProcessorState& state,
                                    const AssetPaths& assets)
    : HintingPanel (state),
      parameters (tree),
      presetManager (manager),
      imagePath (assets[UIAssetTable::presetMenu])
{
    addControl (saveButton, "PRST.ID.SVE", "Save the preset.");
    addControl (previousButton, "PRST.ID.PRV", "Scroll to the previous preset.");
    addControl (nextButton, "PRST.ID.NXT", "Selects the next preset.");
    addControl (presetBox, "PRST.ID.LST", "View menu of presets.");

    for (auto* button : { &saveButton, &previousButton, &nextButton })
        button->setLookAndFeel (&presetButtonLookAndFeel);

    previousButton.onClick = [this] { selectPreviousPreset(); };
    nextButton.onClick = [this] { selectNextPreset(); };
    saveButton.onClick = [this]
    {
        saveDialog.launch (
            [this] (const juce::File& file)
            {
                presetManager.savePreset (file.getFullPathName());
                // The new file shifts the ids of those listed after it, so the menu is filled
                // again even if the save was refused.
                buildPresetMenu (true);
            });
    };

    presetBoxLookAndFeel.faceTextColour = juce::Colour (0x99000000);
    presetBoxLookAndFeel.menuBackgroundColour = presetBoxLookAndFeel.tickedTextColour = juce::Colour (0xffdee4e4);
    presetBoxLookAndFeel.tickedFillColour = juce::Colour (0xff303030);
    presetBoxLookAndFeel.highlightFillColour = juce::Colour (0xffd4dada);

    presetBox.setLookAndFeel (&presetBoxLookAndFeel);
    presetBox.setTextWhenNothingSelected ("[empty]");
    presetBox.setTextWhenNoChoicesAvailable ("[empty]");
    presetBox.addKeyListener (this);
    presetBox.onChange = [this] { presetBoxChanged(); };
    // Runs before the popup reads the selected id, so the tick lands on the current preset.
    // Neither call sends a change, so opening the menu loads nothing.
    presetBox.onOpen = [this]
    {
        presetMenu.refill();
        showCurrentPreset (juce::dontSendNotification);
    };

    // Never armed here: opening the editor must not load anything over the project's settings.
    buildPresetMenu (false);
    parameters.addChangeListener (this);
}

PresetsContainer::~PresetsContainer()
{
    // The parameters would otherwise keep a pointer to a deleted listener.
    parameters.removeChangeListener (this);
}

void PresetsContainer::paint (juce::Graphics& g)
{
    g.fillAll (SillyColors::charcoal);
    drawSkinImage (g, imagePath, getLocalBounds());
}

void PresetsContainer::resized()
{
    const auto x = [this] (float share) { return truncated (share, getWidth()); };
    const auto y = [this] (float share) { return truncated (share, getHeight()); };

    // Both sides come from the height, which keeps the button square at any width. Across the
    // width, the previous button ends at 0.23 + 0.03 = 0.26, just short of the box at 0.27, which
    // ends at 0.84 before the next button at 0.855.
    saveButton.setBounds (x (0.155f), y (0.275f), y (0.525f), y (0.525f));
    presetBox.setBounds (x (0.27f), y (0.23f), x (0.57f), y (0.6f));
    previousButton.setBounds (x (0.23f), y (0.375f), x (0.03f), y (0.3f));
    nextButton.setBounds (x (0.855f), y (0.375f), x (0.03f), y (0.3f));
}

void PresetsContainer::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent == &presetBox)
        loadOnChangeArmed = true;

    postHint (event);
}

bool PresetsContainer::keyPressed (const juce::KeyPress&, juce::Component*)
{
    loadOnChangeArmed = true;
    // False leaves the key to the box, which still has to act on it.
    return false;
}

void PresetsContainer::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Without a notification, since the current preset is only being named here and must not be
    // loaded again.
    showCurrentPreset (juce::dontSendNotification);
}

void PresetsContainer::buildPresetMenu (bool arm)
{
    loadOnChangeArmed = arm;
    // This can call presetBoxChanged() at once, which ignores the change if unarmed and otherwise
    // uses up the flag. The last line therefore asks the flag, not arm.
    presetBox.clear (juce::sendNotificationSync);
    presetMenu.fill();
    showCurrentPreset (loadOnChangeArmed ? juce::sendNotificationAsync : juce::dontSendNotification);
}

void PresetsContainer::showCurrentPreset (juce::NotificationType notification)
{
    // By the menu's own list, since the folders may have changed since it was built.
    presetMenu.show (presetManager.getCurrentPresetName(), presetManager.getCurrentPresetCategory(), notification);
}

// Say "Bass" is in both folders and the user's holds one preset, giving items 1 and 2. After the
// rebuild the box shows the first match, 1. Without selecting the returned id 2, the next step
// forwards would reach 2 again and never get past it.
void PresetsContainer::stepPreset (bool forwards)
{
    const auto id = presetMenu.step (forwards, [this] (const auto& file) { return presetManager.loadPresetFile (file); });
    buildPresetMenu (false);

    // A category that both folders have lists the same file twice: show the one stepped to.
    if (id != 0)
        presetBox.setSelectedId (id, juce::dontSendNotification);
}

void PresetsContainer::presetBoxChanged()
{
    // Taking the flag here lets one click or key press load at most one preset.
    if (! std::exchange (loadOnChangeArmed, false))
        return;

    // Flipped so that two choices in a row store different values, even for the same preset. It is
    // stored before the load, so also when that fails.
    presetChangeToggle = ! presetChangeToggle;
    parameters.setRootProperty (InletDefinitions::presetChangedKey, presetChangeToggle);

    // With no item selected, fileOf() gives File(). After a failed load the box goes back to
    // naming the preset that is still current.
    if (! presetManager.loadPresetFile (presetMenu.fileOf (presetBox.getSelectedId())))
        showCurrentPreset (juce::dontSendNotification);
}
} // namespace Corvanta
