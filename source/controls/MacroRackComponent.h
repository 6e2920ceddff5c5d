#pragma once

#include "controls/MacroSlider.h"
#include "style/Proportions.h"

namespace Corvanta
{
/** The five macros side by side, or as many of them as are to be seen. */
class MacroRackComponent : public juce::Component, private InletMETADefinitions
{
public:
    MacroRackComponent (ParameterTree& tree, SharedProcessorState& state, const AssetPaths& assets)
        : macros (makeArray<numMacros> ([&] (size_t i) { return MacroSlider (i, tree, state, assets); }))
    {
        for (auto& macro : macros)
            addAndMakeVisible (macro);
    }

    void resized() override { layOutColumns (macros, visibleCount, getLocalBounds()); }

    int visibleCount = (int) numMacros;
    std::array<MacroSlider, numMacros> macros;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MacroRackComponent)
};
} // namespace Corvanta
