#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Corvanta::Host
{
/** A desktop window that holds a plug-in's editor and follows its size. */
class EditorWindow : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioProcessor&);
    ~EditorWindow() override;

    juce::AudioProcessorEditor& getEditor() noexcept { return *editor; }

    /** The editor as it looks on the window's ground. */
    juce::Image takeScreenshot();

    void closeButtonPressed() override { juce::NullCheckedInvocation::invoke (onClose); }

    std::function<void()> onClose;

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindow)
};
} // namespace Corvanta::Host
