/*
 * Runs a graph's preset bar: saving, stepping, choosing from the menu and layout. A successful
 * save, a step and a menu choice all end in selectId(), which shows the preset and copies its
 * index into a parameter. The box is changed without notifications throughout, so that only the
 * user's own choice triggers a load through onChange.
 */
#include "presets/BezierGraphPreset.h"

namespace Corvanta
{
BezierGraphPreset::BezierGraphPreset (GraphPresetStore& store, ParameterTree& tree, SharedProcessorState& state)
    : ControlCell ("Preset", state),
      presetStore (store),
      presetIndex (tree, store.graphId + presetSelectionId)
{
    addControl (saveButton, store.graphId + presetSaveId, "Save LFO graph as a LFO graph preset.");
    addControl (previousButton, store.graphId + presetPreviousId, "Scroll to previous LFO preset.");
    addControl (nextButton, store.graphId + presetNextId, "Scroll to next LFO preset.");
    addControl (presetBox, store.graphId + presetListId, "Selection menu of LFO graph presets.");

    const Icons::Face disk { Icons::floppyDisk() };
    Icons::setFaces (saveButton, disk, disk);
    // The look-and-feel members are declared before the controls that use them, so they are
    // destroyed after them.
    previousButton.setLookAndFeel (&previousButtonLookAndFeel);
    nextButton.setLookAndFeel (&nextButtonLookAndFeel);
    presetBox.setLookAndFeel (&presetBoxLookAndFeel);

    // onSaveClicked is looked up at the click, so it can be assigned after construction; until
    // then a click does nothing.
    saveButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onSaveClicked); };
    previousButton.onClick = [this] { stepPreset (false); };
    nextButton.onClick = [this] { stepPreset (true); };
    presetBox.onChange = [this] { graphPresetBoxChanged(); };
    presetBox.onOpen = [this] { buildGraphPresetMenu(); };

    buildGraphPresetMenu();
}

void BezierGraphPreset::buildGraphPresetMenu()
{
    // Stepping goes on from the preset that the box shows, and the index follows it where the refill moves it.
    const auto shownId = presetBox.getSelectedId();
    presetMenu.refill();

    // Writing only on a change keeps a mere opening of the menu from touching the parameter.
    if (presetBox.getSelectedId() != shownId)
        mirrorIndex();
}

void BezierGraphPreset::saveGraphPreset (const juce::File& file)
{
    // A refusal returns before the menu is touched, so the box and the index stay as they were.
    if (const auto refusal = presetStore.saveGraphPreset (file); refusal.isNotEmpty())
        return postWarning (refusal);

    fillMenu();
    selectId (presetMenu.idOf (file));
}

void BezierGraphPreset::stepPreset (bool forwards)
{
    // The id is kept in a local because fillMenu() clears the box's selection.
    const auto id = presetMenu.step (forwards, [this] (const auto& file) { return presetStore.loadGraphPresetFile (file); });
    fillMenu();
    selectId (id);
}

void BezierGraphPreset::fillMenu()
{
    // A notification here would run graphPresetBoxChanged() in the middle of the refill.
    presetBox.clear (juce::dontSendNotification);
    presetMenu.fill();
}

void BezierGraphPreset::selectId (int id)
{
    presetBox.setSelectedId (id, juce::dontSendNotification);
    mirrorIndex();
}

void BezierGraphPreset::mirrorIndex()
{
    // Read back from the box, which gives 0 when nothing is selected. Menu ids start at 1 and
    // indices at 0, so id 3 becomes index 2, and id 0 becomes noPresetIndex.
    const auto id = presetBox.getSelectedId();
    presetIndex.set (id != 0 ? (float) id - 1 : (float) noPresetIndex);
}

void BezierGraphPreset::graphPresetBoxChanged()
{
    presetStore.loadGraphPresetFile (presetMenu.fileOf (presetBox.getSelectedId()));
    selectId (presetBox.getSelectedId());
}

// Places the arrows at the left, then the menu, then the save icon. Sizes are fractions of the
// cell, so the bar scales with it: the menu starts at about 0.24 of the width (0.05 + 0.19) and
// the icon at about 0.64 (0.05 + 1.8 * 0.33).
void BezierGraphPreset::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto left = truncated (0.05f, w), top = getTitleBand().getY();
    const auto row = getControlRow();

    const juce::Rectangle arrow (truncated (1.1f, left), 0, truncated (0.34f, w) / 2, row.getHeight() / 2);
    const auto placeArrow = [&] (juce::Component& button, int y)
    {
        button.setBounds (
            arrow.withY (y).reduced (truncated (0.2f, arrow.getHeight()), truncated (0.2f, arrow.getWidth())));
    };

    placeArrow (nextButton, top + rounded (titleBandRatio + titleTopRatio, h));
    placeArrow (previousButton, truncated (titleBandRatio - 0.05f, h) + truncated (0.575f, row.getHeight()) + top);

    const auto icon = row.withWidth (truncated (0.33f, w));
    const auto placeIcon = [&] (juce::Component& control, int x, float margin)
    {
        control.setBounds (
            icon.withX (x).reduced (truncated (margin, icon.getHeight()), truncated (margin, icon.getWidth())));
    };

    placeIcon (presetBox, left + truncated (0.19f, w), 0.115f);
    placeIcon (saveButton, left + truncated (1.8f, icon.getWidth()), 0.015f);
}
} // namespace Corvanta
