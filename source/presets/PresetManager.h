#pragma once

#include "definitions/ParameterTree.h"
#include "presets/PresetLibrary.h"
#include "style/HelpMessage.h"

namespace Corvanta::Service
{
/** Saves and loads the whole plug-in as ".vrl" files. Message thread only. */
class PresetManager : public PresetLibrary, private HelpMessage
{
public:
    PresetManager (ParameterTree&, SharedProcessorState&);

    /** A relative path is taken under the user folder. A refusal or a failure is posted as a warning. */
    void savePreset (const juce::String& path);

    /** Both return false, having changed nothing, if there is no such preset or it cannot be read. */
    bool loadPreset (const juce::String& name);
    bool loadPresetFile (const juce::File&);

    /** The name stored with the project, or else presetName. */
    juce::String getCurrentPresetName();

    /** The category of the menu that lists the current preset. Nothing where that is not known: a project from
        before categories were stored, or a file that the menu does not list.
    */
    std::optional<juce::String> getCurrentPresetCategory();

    /** The last preset that this manager saved or loaded. A restored project does not change it. */
    juce::String presetName;
    std::optional<juce::String> presetCategory;

private:
    void setCurrentPreset (const juce::File&);

    ParameterTree& parameters;
};
} // namespace Corvanta::Service

namespace Corvanta
{
/** The processor's side of the presets. */
struct PresetsProcessor
{
    Service::PresetManager presetManager;
};
} // namespace Corvanta
