#pragma once

#include "definitions/MakeArray.h"
#include "modulation/BindableSliderProcessor.h"

namespace Corvanta
{
/** One macro: a modulatable knob whose value is itself a modulation source. */
struct MacroSliderProcessor
{
    explicit MacroSliderProcessor (size_t macroIndex)
        : macroParameterId (InletMETADefinitions::macroParameterIds[macroIndex]),
          bindable (BindableIds::forMacro (macroIndex))
    {
    }

    void addParameters (ParameterList& list) const
    {
        constexpr auto defaultValue = 0.5f;

        // Nothing reads this one, but the indices of all that follow depend on it.
        list.addFloat (macroParameterId, macroParameterId, InletDefinitions::unitRange, defaultValue, Automatable::no);
        bindable.addParameters (list, macroParameterId, defaultValue, BindableSliderProcessor::NamePrefix::owner);
    }

    const char* macroParameterId;
    BindableSliderProcessor bindable;
};

/** The five macros. */
class MacroRackProcessor : private InletMETADefinitions
{
public:
    void addParameters (ParameterList& list) const
    {
        for (const auto& macro : macros)
            macro.addParameters (list);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree)
    {
        for (auto& macro : macros)
            macro.bindable.prepare (tree);
    }

    /** Publishes the values that the last updateModulation() left. */
    void process (SharedProcessorState& state) noexcept
    {
        for (size_t i = 0; i < numMacros; ++i)
            state.macroValues[i] = macros[i].bindable.nextModulatedValue();
    }

    void updateModulation (const SharedProcessorState& state) noexcept
    {
        for (auto& macro : macros)
            macro.bindable.updateModulation (state);
    }

private:
    std::array<MacroSliderProcessor, numMacros> macros =
        makeArray<numMacros> ([] (size_t i) { return MacroSliderProcessor (i); });
};
} // namespace Corvanta
