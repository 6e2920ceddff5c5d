#pragma once

#include "presets/PresetLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** Adds a sub-menu for each category and one for the loose presets.
    The items' ids count from 1 in the order of getAllPresetNames().
*/
inline void addPresetsToMenu (juce::ComboBox& box, const PresetLibrary& library)
{
    int nextId = 1;

    const auto addSubMenu = [&] (const juce::String& title, const juce::StringArray& names)
    {
        juce::PopupMenu menu;

        for (const auto& name : names)
            menu.addItem (nextId++, name);

        box.getRootMenu()->addSubMenu (title, menu);
    };

    for (const auto& category : library.getCategoryNames())
        addSubMenu (category, library.getCategoryPresetNames (category));

    addSubMenu ("Misc.", library.getLoosePresetNames());
}
} // namespace Corvanta
