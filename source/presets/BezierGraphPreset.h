#pragma once

#include "definitions/ParameterValue.h"
#include "presets/GraphPresetStore.h"
#include "presets/PresetMenu.h"
#include "style/ButtonLookAndFeels.h"
#include "style/ComboBoxLookAndFeels.h"
#include "style/ControlCell.h"

namespace Corvanta
{
/** The preset bar under a graph. The graph area serves its save button, since a save changes every bar's menu. */
class BezierGraphPreset : public ControlCell
{
public:
    BezierGraphPreset (GraphPresetStore&, ParameterTree&, SharedProcessorState&);

    /** Keeps the preset that the box shows, if the menu still lists it. */
    void buildGraphPresetMenu();

    /** Saves the graph, shows the new preset and mirrors its index, or posts a warning. */
    void saveGraphPreset (const juce::File&);

    void resized() override;

    std::function<void()> onSaveClicked;

private:
    void stepPreset (bool forwards);
    void fillMenu();
    void selectId (int id);
    void mirrorIndex();
    void graphPresetBoxChanged();

    GraphPresetStore& presetStore;
    ParameterHandle presetIndex;

    Combobox_graph_preset_menu_lnf presetBoxLookAndFeel;
    Textbutton_left_lnf previousButtonLookAndFeel;
    Textbutton_right_lnf nextButtonLookAndFeel;
    juce::DrawableButton saveButton { "save", juce::DrawableButton::ImageFitted };
    juce::TextButton previousButton { "<" }, nextButton { ">" };
    PresetBox presetBox;
    PresetMenu presetMenu { presetBox, presetStore };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphPreset)
};
} // namespace Corvanta
