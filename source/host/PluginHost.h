#pragma once

#include "host/EditorWindow.h"
#include "processor/TemplateProcessor.h"

namespace Corvanta::Host
{
/** Does for one instance of the plug-in what a workstation would. */
class PluginHost : private juce::AudioPlayHead
{
public:
    static constexpr int initialBlockSize = 1024;

    struct Transport
    {
        double bpm = 120.0, quarterNotes = 0.0;
        bool isPlaying = true;
    };

    PluginHost();

    /** process() prepares again by itself when a larger block arrives. */
    void prepare (double sampleRate);

    /** Processes one stereo block, and moves a playing transport on by its length. */
    void process (juce::AudioBuffer<float>&);
    void process (juce::AudioBuffer<float>&, juce::MidiBuffer&);

    /** Takes the value in the parameter's own units. Throws std::invalid_argument for an unknown identifier
        or a value outside the parameter's range. */
    void setParameter (const juce::String& id, double value);
    float getParameter (const juce::String& id) const;

    juce::MemoryBlock getState();
    bool setState (const juce::MemoryBlock& state)
    {
        return processor->restoreState (state.getData(), state.getSize());
    }

    EditorWindow& openEditor();
    void closeEditor() { window.reset(); }

    TemplateProcessor& getProcessor() noexcept { return *processor; }

    /** These belong to the thread that calls process(). */
    Transport transport;
    bool isBypassed = false;

private:
    juce::Optional<PositionInfo> getPosition() const override;
    juce::RangedAudioParameter& findParameter (const juce::String& id) const;
    void prepare (double sampleRate, int blockSize);

    std::unique_ptr<TemplateProcessor> processor;
    std::unique_ptr<EditorWindow> window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginHost)
};
} // namespace Corvanta::Host
