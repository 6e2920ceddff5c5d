#pragma once

#include "presets/PresetLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** A preset bar's box. Files come and go while the editor is open, so its bar fills it anew each time it opens.
    Choosing an item loads it, so a choice sends a change also when it is the item already shown.
*/
class PresetBox : public juce::ComboBox
{
public:
    /** As the framework's, but for the call to onOpen first and for what a choice sends. */
    void showPopup() override
    {
        juce::NullCheckedInvocation::invoke (onOpen);

        auto menu = *getRootMenu();
        const auto shown = getSelectedId();

        for (juce::PopupMenu::MenuItemIterator item (menu, true); item.next();)
            if (item.getItem().itemID != 0)
                item.getItem().isTicked = item.getItem().itemID == shown;

        if (menu.getNumItems() == 0)
            menu.addItem (1, getTextWhenNoChoicesAvailable(), false, false);

        auto& look = getLookAndFeel();
        menu.setLookAndFeel (&look);
        menu.showMenuAsync (look.getOptionsForComboBoxPopupMenu (*this, label()),
                            [box = SafePointer<PresetBox> (this)] (int chosenId)
                            {
                                if (box != nullptr)
                                    box->choose (chosenId);
                            });
    }

    /** Names a preset with no item marked, as for one that the menu does not list; an empty name shows none. */
    void showUnlisted (const juce::String& name)
    {
        setSelectedId (0, juce::dontSendNotification);
        label().setText (name, juce::dontSendNotification);
        repaint();
    }

    std::function<void()> onOpen;

private:
    void choose (int chosenId)
    {
        hidePopup();

        if (chosenId == 0)
            return;

        // The framework sends no change for the item already shown.
        if (chosenId == getSelectedId())
            setSelectedId (0, juce::dontSendNotification);

        setSelectedId (chosenId);
    }

    /** The framework's label, which holds the box's text: its only child, made anew whenever the look changes. */
    juce::Label& label()
    {
        auto* text = dynamic_cast<juce::Label*> (getChildComponent (0));
        jassert (text != nullptr);
        return *text;
    }
};

/** The menu of a preset bar's box: a sub-menu for each category and one for the loose presets.
    The items' ids count from 1 in the order of getAllPresets(), and each item stands for its own file,
    since one name can be listed in several categories.
*/
class PresetMenu
{
public:
    PresetMenu (PresetBox& menuBox, const PresetLibrary& presetLibrary) : box (menuBox), library (presetLibrary) {}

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

    /** Lists the folders as they are now, without a change notification. The box goes on naming the preset that
        it named: marked where the menu still lists it, unmarked where it no longer does.
    */
    void refill()
    {
        const auto shownId = box.getSelectedId();
        const auto kept = juce::isPositiveAndBelow (shownId - 1, (int) presets.size())
                              ? Named { presets[(size_t) shownId - 1].file.getFileNameWithoutExtension(),
                                        presets[(size_t) shownId - 1].category }
                              : (box.getText() == unlisted.name ? unlisted : Named());
        box.clear (juce::dontSendNotification);
        fill();
        show (kept, shownId - 1, juce::dontSendNotification);
    }

    /** Marks the item of this preset, the one that the box shows winning where several match, or else names it
        with no item marked. Gives its item, or 0.
    */
    int show (const juce::String& name, const std::optional<juce::String>& category,
              juce::NotificationType notification)
    {
        return show ({ name, category }, box.getSelectedId() - 1, notification);
    }

    /** The file of an item, or File() for id 0. */
    juce::File fileOf (int itemId) const
    {
        return juce::isPositiveAndBelow (itemId - 1, (int) presets.size()) ? presets[(size_t) itemId - 1].file
                                                                           : juce::File();
    }

    /** The item of this file, 0 if the menu does not list it. */
    int idOf (const juce::File& file) const
    {
        const auto category = library.categoryOf (file);
        return category.has_value()
                   ? indexOfPreset (presets, file.getFileNameWithoutExtension(), category, box.getSelectedId() - 1) + 1
                   : 0;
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
    /** A preset as the box names it. Without a category any will do, as for PresetLibrary::Preset::is(). */
    struct Named
    {
        juce::String name;
        std::optional<juce::String> category;
    };

    int show (const Named& preset, int preferredIndex, juce::NotificationType notification)
    {
        const auto id =
            preset.name.isNotEmpty() ? indexOfPreset (presets, preset.name, preset.category, preferredIndex) + 1 : 0;

        if (id == 0)
            box.showUnlisted (preset.name);
        else if (id != box.getSelectedId())
            box.setSelectedId (id, notification);

        unlisted = id == 0 ? preset : Named();
        return id;
    }

    PresetBox& box;
    const PresetLibrary& library;
    std::vector<PresetLibrary::Preset> presets;

    /** What the box names though the menu does not list it, so that it is marked again if its file comes back. */
    Named unlisted;
};
} // namespace Corvanta
