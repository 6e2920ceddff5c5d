#pragma once

#include "definitions/BezierGraphControlsDefinitions.h"
#include "definitions/ParameterList.h"
#include "definitions/ParameterNames.h"
#include "definitions/ParameterTree.h"
#include "presets/PresetLibrary.h"

namespace Corvanta
{
/** Saves and loads the points of one graph as ".grph" files. Message thread only. */
class GraphPresetStore : public PresetLibrary
{
public:
    /** The tree need not have been constructed yet. */
    GraphPresetStore (const juce::String& graphId, ParameterTree&);

    /** Gives the warning to show, having changed nothing, if it refuses or fails; nothing once it has saved. */
    juce::String saveGraphPreset (const juce::File&);

    /** Returns false, having changed nothing, on failure. */
    bool loadGraphPresetFile (const juce::File&);

    const juce::String graphId;

private:
    juce::String graphPresetEntry (const juce::String& entryName) const;
    juce::String graphPresetText() const;

    ParameterTree& parameters;
};

/** A graph engine's side of the graph presets: the store, and the parameter that mirrors the chosen one. */
struct BezierGraphPresetProcessor
{
    void addParameters (ParameterList& list) const
    {
        using Controls = BezierGraphControls::Definitions;

        list.addInt (presetStore.graphId + Controls::presetSelectionId,
                     ParameterNames::pointName (presetStore.graphId) + " preset selector", Controls::noPresetIndex,
                     Controls::noPresetIndex, Automatable::no);
    }

    GraphPresetStore presetStore;
};
} // namespace Corvanta
