#pragma once

#include "presets/PresetLibrary.h"
#include "style/FindChildren.h"
#include "style/SillyColors.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Corvanta
{
/** Asks where to save a preset. Deleting it closes the dialog without a callback. */
class PresetSaveDialog
{
public:
    explicit PresetSaveDialog (const PresetLibrary& presets) : library (presets)
    {
        promptLook.setColour (juce::AlertWindow::backgroundColourId, SillyColors::charcoal);
        promptLook.setColour (juce::AlertWindow::textColourId, paleGrey);
        promptLook.setColour (juce::AlertWindow::outlineColourId, SillyColors::dimGrey);
        promptLook.setColour (juce::TextButton::buttonColourId, paleGrey);
        promptLook.setColour (juce::TextButton::textColourOffId, SillyColors::ink);
        promptLook.setColour (juce::ComboBox::outlineColourId, SillyColors::dimGrey);
    }

    ~PresetSaveDialog()
    {
        // The framework deletes a dismissed prompt later, after this and its look are gone.
        if (prompt != nullptr)
        {
            prompt->setLookAndFeel (nullptr);
            prompt->exitModalState (0);
        }
    }

    /** The callback gets a file with the library's extension, and is not called if the user cancels,
        also not when asked whether to replace a file of that name.
    */
    void launch (std::function<void (const juce::File&)> onChosen)
    {
        if (std::exchange (isOpen, true))
            return;

        // Built on demand: on Linux the first chooser starts processes to look for a native dialog.
        presetChooser.emplace (title, library.userPresetFolder, "*." + library.presetExtension);

        // A native dialog asks about the name as it was typed; the framework's own is left to ask nothing.
        const auto native = juce::FileChooser::isPlatformDialogAvailable();
        const auto flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                           | (native ? juce::FileBrowserComponent::warnAboutOverwriting : 0);

        presetChooser->launchAsync (flags,
                                    [this, native, callback = std::move (onChosen)] (const juce::FileChooser& chooser)
                                    {
                                        const auto chosen = chooser.getResult();
                                        const auto file = chosen != juce::File() ? withExtension (chosen) : chosen;

                                        if (file.exists() && ! (native && file == chosen))
                                            return askBeforeReplacing (file, callback);

                                        isOpen = false;

                                        if (file != juce::File())
                                            callback (file);
                                    });

        focusNameField();
    }

private:
    // Appended, not replaced: "Bass.Heavy" is a name.
    juce::File withExtension (const juce::File& file) const
    {
        const auto& extension = library.presetExtension;
        return file.hasFileExtension (extension) ? file : juce::File (file.getFullPathName() + "." + extension);
    }

    void askBeforeReplacing (const juce::File& file, const std::function<void (const juce::File&)>& callback)
    {
        auto* window = new juce::AlertWindow ("Replace the preset?",
                                              "There is already a preset called \"" + file.getFileNameWithoutExtension()
                                                  + "\" in " + file.getParentDirectory().getFullPathName() + ".",
                                              juce::MessageBoxIconType::NoIcon);
        window->setLookAndFeel (&promptLook);
        window->addButton ("Replace", 1, juce::KeyPress (juce::KeyPress::returnKey));
        window->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));

        prompt = window;
        window->enterModalState (true,
                                 juce::ModalCallbackFunction::create (
                                     [this, file, callback, alive = std::weak_ptr<bool> (lifetime)] (int result)
                                     {
                                         if (alive.expired())
                                             return;

                                         isOpen = false;

                                         if (result != 0)
                                             callback (file);
                                     }),
                                 true);
    }

    // The framework's own dialog, where there is no native one, leaves the keyboard focus off its name field. Its
    // window becomes active a moment after it opens, and only then can the field take the focus for good.
    void focusNameField()
    {
        auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());

        if (dialog == nullptr || dialog->getName() != title)
            return;

        for (auto* browser : findChildren<juce::FileBrowserComponent> (*dialog))
        {
            for (auto* field : findChildren<juce::TextEditor> (*browser))
            {
                nameField = field;
                field->onEscapeKey = [cancel = juce::Component::SafePointer (findCancelButton (*dialog))]
                {
                    if (cancel != nullptr)
                        cancel->triggerClick();
                };

                field->grabKeyboardFocus();
                focusDeadline = juce::Time::getMillisecondCounter() + 1000;
                focusTimer.startTimer (20);
                return;
            }
        }
    }

    // The field takes Escape, which is the shortcut of the dialog's Cancel button.
    static juce::Button* findCancelButton (juce::Component& dialog)
    {
        for (auto* button : findChildren<juce::Button> (dialog))
            if (button->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)))
                return button;

        return nullptr;
    }

    // A window that is not active within a second is left to the user's click.
    void focusOnceActive()
    {
        if (nameField == nullptr || juce::Time::getMillisecondCounter() > focusDeadline)
            return focusTimer.stopTimer();

        if (auto* peer = nameField->getPeer(); peer != nullptr && peer->isFocused())
        {
            focusTimer.stopTimer();

            if (! nameField->hasKeyboardFocus (false))
                nameField->grabKeyboardFocus();
        }
    }

    static constexpr auto title = "Please enter the name of the preset to save";
    static inline const juce::Colour paleGrey { 0xffdee4e4 };

    const PresetLibrary& library;
    std::optional<juce::FileChooser> presetChooser;
    juce::LookAndFeel_V4 promptLook;
    juce::Component::SafePointer<juce::AlertWindow> prompt;
    juce::Component::SafePointer<juce::TextEditor> nameField;
    juce::TimedCallback focusTimer { [this] { focusOnceActive(); } };
    juce::uint32 focusDeadline = 0;
    const std::shared_ptr<bool> lifetime = std::make_shared<bool>();
    bool isOpen = false;
};
} // namespace Corvanta
