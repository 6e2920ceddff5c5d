#pragma once

#include "presets/PresetLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** A preset bar's box. Files come and go while the editor is open, so its bar fills it anew each time it opens. */
class PresetBox : public juce::ComboBox
{
public:
    void showPopup() override
    {
        juce::NullCheckedInvocation::invoke (onOpen);
        juce::ComboBox::showPopup();
    }

    std::function<void()> onOpen;
};

/** The menu of a preset bar's box: a sub-menu for each category and one for the loose presets.
    The items' ids count from 1 in the order of getAllPresets(), and each item stands for its own file,
    since one name can be listed in several categories.
*/
class PresetMenu
{
public:
    PresetMenu (juce::ComboBox& menuBox, const PresetLibrary& presetLibrary) : box (menuBox), library (presetLibrary) {}

    /** Adds the items to the box, which the bar has cleared. */
    void fill()
    {
        presets.clear();

        const auto addSubMenu = [this] (const juce::String& title, const juce::String& category)
        {
            juce::PopupMenu menu;

            for (const auto& file : library.getCategoryPresets (category))
            {
                presets.push_back ({ category, file });
                menu.addItem ((int) presets.size(), file.getFileNameWithoutExtension());
            }

            box.getRootMenu()->addSubMenu (title, menu);
        };

        for (const auto& category : library.getCategoryNames())
            addSubMenu (category, category);

        addSubMenu ("Misc.", {});
    }

    /** Lists the folders as they are now, without a change notification. The entry that the box showed stays marked
        while it is still there.
    */
    void refill()
    {
        const auto shown = box.getSelectedId() - 1;
        const auto kept = juce::isPositiveAndBelow (shown, (int) presets.size()) ? presets[(size_t) shown]
                                                                                 : PresetLibrary::Preset();
        box.clear (juce::dontSendNotification);
        fill();

        const auto index = kept.file != juce::File()
                               ? indexOfPreset (presets, kept.file.getFileNameWithoutExtension(), kept.category, shown)
                               : -1;
        box.setSelectedId (index + 1, juce::dontSendNotification);
    }

    /** The file of an item, or File() for id 0. */
    juce::File fileOf (int itemId) const
    {
        return juce::isPositiveAndBelow (itemId - 1, (int) presets.size()) ? presets[(size_t) itemId - 1].file
                                                                          : juce::File();
    }

    /** The item of this preset, 0 if there is none. The one that the box shows wins where it matches. */
    int idOf (const juce::String& name, const std::optional<juce::String>& category) const
    {
        return indexOfPreset (presets, name, category, box.getSelectedId() - 1) + 1;
    }

    /** The item of this file, 0 if the menu does not list it. */
    int idOf (const juce::File& file) const
    {
        const auto category = library.categoryOf (file);
        return category.has_value() ? idOf (file.getFileNameWithoutExtension(), category) : 0;
    }

    /** From the item that the box shows, or from none, loads the presets after or before it in turn, wrapping
        round, until one loads. Gives the item of the one it loaded in a menu filled anew, or 0.
    */
    int step (bool forwards, const std::function<bool (const juce::File&)>& load) const
    {
        const auto shown = box.getSelectedId() - 1;
        const auto current = library.getAllPresets();
        const auto from = juce::isPositiveAndBelow (shown, (int) presets.size())
                              ? indexOfPreset (current, presets[(size_t) shown].file.getFileNameWithoutExtension(),
                                               presets[(size_t) shown].category, shown)
                              : -1;

        return stepThroughPresets (current, from, forwards, load) + 1;
    }

private:
    juce::ComboBox& box;
    const PresetLibrary& library;
    std::vector<PresetLibrary::Preset> presets;
};
} // namespace Corvanta
