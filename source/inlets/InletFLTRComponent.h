/*
 * Specialises the shared selector for the filter and words its help messages from the knobs'
 * present positions.
 */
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
    // getCutoffNumber() yields whole hertz, so 440.9 Hz is shown as "440Hz cutoff."
    void showCutoffText() { setHelpText (getCutoffNumber() + "Hz cutoff."); }
    void showResonanceText() { setHelpText (getResonanceText (getKnobValue (resonanceKnob))); }
    void showExtraText();

    juce::String getResonanceText (float value) const;
    juce::String getExtraText (float value) const;
};
} // namespace Corvanta
