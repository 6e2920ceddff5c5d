#pragma once

#include "definitions/MakeArray.h"
#include "modulation/BezierGraphProcessor.h"

namespace Corvanta
{
/** Contributes the parameter that says which graph the editor shows. */
struct BezierGraphMacroProcessor : private InletMETADefinitions
{
    static void addParameters (ParameterList& list)
    {
        list.addFloat (graphSelectionId, "View of currently Selected graph", { 0.0f, (float) numGraphs, 1.0f }, 0.0f,
                       Automatable::no);
    }
};

/** The bank of twelve LFOs. All of them run, whether or not the editor can show them. */
class BezierGraphMacroRackProcessor : private InletMETADefinitions
{
public:
    /** The tree need not have been constructed yet. */
    explicit BezierGraphMacroRackProcessor (ParameterTree* tree)
        : graphs (makeArray<numGraphs> ([tree] (size_t i) { return BezierGraphProcessor (i, *tree); }))
    {
    }

    void addParameters (ParameterList& list) const
    {
        BezierGraphMacroProcessor::addParameters (list);

        for (const auto& graph : graphs)
            graph.addParameters (list);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree, const juce::dsp::ProcessSpec& spec)
    {
        for (auto& graph : graphs)
            graph.prepare (tree, spec);
    }

    /** Publishes what the last process() left. */
    void publish (SharedProcessorState& state) noexcept
    {
        for (size_t i = 0; i < numGraphs; ++i)
        {
            state.graphValues[i] = graphs[i].getValue();
            state.graphBipolar[i] = graphs[i].isBipolar();
            state.graphPhases[i] = graphs[i].getPosition();
        }
    }

    void process (SongPosition song, const juce::MidiBuffer& midi, const SharedProcessorState& state) noexcept
    {
        for (auto& graph : graphs)
            graph.process (song, midi, state);
    }

    GraphPresetStore& getPresetStore (size_t graphIndex) noexcept { return graphs[graphIndex].getPresetStore(); }

private:
    std::array<BezierGraphProcessor, numGraphs> graphs;
};
} // namespace Corvanta
