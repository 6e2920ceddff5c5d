#pragma once

#include "modulation/BezierGraphMacroRackProcessor.h"
#include "presets/PresetManager.h"
#include "processor/FilterContainerProcessor.h"
#include "processor/MacroContainerProcessor.h"
#include "processor/TransitionFader.h"

/** The plug-in: owns the parameters, the modulation and the inlets, and takes each block through them. */
class TemplateProcessor final : public juce::AudioProcessor
{
public:
    TemplateProcessor();

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    const juce::String getName() const override { return JucePlugin_Name; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Like setStateInformation(), but says whether the chunk was one of ours. If not, nothing has changed. */
    bool restoreState (const void* data, size_t sizeInBytes);

    int getSavedEditorWidth();
    int getSavedEditorHeight();
    bool hasSavedEditorSize();
    void saveEditorSize (int width, int height);

    Corvanta::ParameterTree& getParameterTree() noexcept { return parameters; }
    Corvanta::SharedProcessorState& getSharedState() noexcept { return sharedState; }
    Corvanta::Service::PresetManager& getPresetManager() noexcept { return presets.presetManager; }
    Corvanta::GraphPresetStore& getGraphPresetStore (size_t graph) noexcept { return lfoBank.getPresetStore (graph); }

private:
    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout() const;
    Corvanta::SongPosition readTransport (juce::AudioPlayHead&, int numSamples);
    void processStereoBlock (const Corvanta::StereoBlock&, Corvanta::SongPosition, const juce::MidiBuffer&);
    void advanceModulation (Corvanta::SongPosition, const juce::MidiBuffer&);

    // The owners of parameters come before the tree, which is built from what they declare.
    juce::UndoManager undoManager;
    Corvanta::SharedProcessorState sharedState;
    Corvanta::MacroContainerProcessor macroContainer;
    Corvanta::BezierGraphMacroRackProcessor lfoBank;
    Corvanta::FilterContainerProcessor inletRack;
    Corvanta::ParameterTree parameters;
    Corvanta::PresetsProcessor presets;
    Corvanta::TransitionFader transitionFader;

    juce::dsp::ProcessSpec spec {};

    /** Where the next block will start, in quarter notes, if the transport plays on. */
    juce::Range<double> playingOnRange;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessor)
};
