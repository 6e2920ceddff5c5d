/*
 * Compares the cost of building a TemplateProcessor with that of a plain parameter tree holding
 * the same parameters. The recipes are read once from a model processor; each iteration then
 * builds one processor and one bare tree and keeps the ratios of their time and heap use. The
 * medians of these ratios become the counters, while the time reported for the benchmark is the
 * processor's alone.
 */
#include "Measuring.h"

#include <malloc.h>

using namespace Corvanta::Benchmarks;

namespace
{
/** What a parameter is made from, in plain types, so that no string is shared with the processor. */
struct Recipe
{
    explicit Recipe (const juce::RangedAudioParameter& parameter)
        : id (parameter.paramID.toStdString()),
          name (parameter.name.toStdString()),
          range (parameter.getNormalisableRange()),
          defaultValue (parameter.convertFrom0to1 (parameter.getDefaultValue())),
          isInt (dynamic_cast<const juce::AudioParameterInt*> (&parameter) != nullptr)
    {
        // Stays empty for the other kinds of parameter, which is how make() recognises a choice.
        if (const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (&parameter))
            choices = choice->choices;
    }

    std::unique_ptr<juce::RangedAudioParameter> make() const
    {
        const juce::ParameterID parameterId { juce::String (id), 2 };

        if (! choices.isEmpty())
            return std::make_unique<juce::AudioParameterChoice> (parameterId, name, choices, (int) defaultValue);

        if (isInt)
            return std::make_unique<juce::AudioParameterInt> (parameterId, name, 0, (int) range.end,
                                                              (int) defaultValue);

        return std::make_unique<juce::AudioParameterFloat> (parameterId, name, range, defaultValue);
    }

    std::string id, name;
    juce::NormalisableRange<float> range;
    // In the parameter's own units rather than 0 to 1, because the parameter constructors in
    // make() expect it so.
    float defaultValue;
    bool isInt;
    juce::StringArray choices;
};

/** The yardstick: the same parameters in a tree, on the emptiest processor that the framework has. */
struct BareTree
{
    static auto layoutOf (const std::vector<Recipe>& recipes)
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;

        for (const auto& recipe : recipes)
            layout.add (recipe.make());

        return layout;
    }

    explicit BareTree (const std::vector<Recipe>& recipes) : tree (owner, &undoManager, "valuetree", layoutOf (recipes))
    {
    }

    using Owner = juce::AudioProcessorGraph::AudioGraphIOProcessor;
    // The owner and the undo manager are declared before the tree, which refers to both: they must
    // exist when it is built and outlive it.
    Owner owner { Owner::audioInputNode };
    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState tree;
};

struct Cost
{
    double seconds, bytes;
};

template <typename Type, typename... Arguments>
Cost costOfBuilding (const Arguments&... arguments)
{
    // Large blocks are mapped outside the ordinary heap and counted separately, so both figures
    // are added.
    const auto heapInUse = [] { return (double) (mallinfo2().uordblks + mallinfo2().hblkhd); };
    const auto before = heapInUse();

    // Declared outside the timed call, so that the object is still alive at the second heap
    // reading and its destruction is not timed.
    std::unique_ptr<Type> object;
    const auto seconds = secondsFor ([&] { object = std::make_unique<Type> (arguments...); });
    return { seconds, heapInUse() - before };
}

void buildProcessor (benchmark::State& state)
{
    std::vector<Recipe> recipes;
    std::vector<double> timeRatios, heapRatios;

    // The model lives just as long as this loop, so it is gone before the first measurement. The
    // cast to a reference throws if a parameter is not a ranged one.
    for (const TemplateProcessor model; const auto* parameter : model.getParameters())
        recipes.emplace_back (dynamic_cast<const juce::RangedAudioParameter&> (*parameter));

    for (auto _ : state)
    {
        const auto ours = costOfBuilding<TemplateProcessor>(), bare = costOfBuilding<BareTree> (recipes);
        state.SetIterationTime (ours.seconds);
        timeRatios.push_back (ours.seconds / bare.seconds);
        heapRatios.push_back (ours.bytes / bare.bytes);
    }

    state.counters["time_ratio"] = median (timeRatios);
    state.counters["heap_ratio"] = median (heapRatios);
}
} // namespace

BENCHMARK (buildProcessor)->UseManualTime()->Unit (benchmark::kMillisecond);
