#pragma once

#include "definitions/InletFLTRDefinitions.h"
#include "inlets/InletSelector.h"

namespace Corvanta
{
/** The filter's type selector. */
class InletFLTRComponent final : public InletSelector, private InletFLTRDefinitions
{
public:
    InletFLTRComponent (InletKnobComponents&, ParameterTree&, SharedProcessorState&, const AssetPaths&);

private:
    juce::String getValueText (InletKnob, float value) const override;
    juce::String getResonanceText (float value) const;
    juce::String getExtraText (float value) const;
};
} // namespace Corvanta
