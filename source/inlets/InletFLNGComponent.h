#pragma once

#include "definitions/InletFLNGRDefinitions.h"
#include "inlets/InletSelector.h"

namespace Corvanta
{
/** The comb/flanger/phaser's type selector. */
class InletFLNGComponent final : public InletSelector, private InletFLNGRDefinitions
{
public:
    InletFLNGComponent (InletKnobComponents&, ParameterTree&, SharedProcessorState&, const AssetPaths&);

private:
    juce::String getValueText (InletKnob, float value) const override;
    juce::String getCutoffText (float value) const;
};
} // namespace Corvanta
