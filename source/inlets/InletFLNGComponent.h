/*
 * Selects among the comb, flanger and phaser types. The constructor ties the three show methods to
 * their knobs, and each puts the knob's value, in words, into the help text.
 */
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
    void showCutoffText();
    void showFeedbackText() { setHelpText (getPercentage (feedbackKnob) + "% feedback."); }
    void showResonanceText() { setHelpText (getPercentage (extraKnob) + "% resonance."); }
    juce::String getPercentage (InletKnob) const;
};
} // namespace Corvanta
