/*
 * Gives the selector its knob labels and one text for each phaser, comb and flanger type, and
 * writes the help text while a knob is turned. The tables are fixed at compile time and reach the
 * base class through one description, together with a viewer that draws the selected type.
 * Afterwards the callbacks set in the constructor do the work: each reads its knob and the type
 * index at that moment and passes a finished string to setHelpText().
 */
#include "inlets/InletFLNGComponent.h"

#include "inlets/InletFLNGViewer.h"

namespace Corvanta
{
namespace
{
// The order counts: the label below looks up its hint with cutoffKnob as an index into this table.
constexpr InletSelector::KnobLabel flangerKnobs[] {
    { cutoffKnob, "Cutoff", "Sets the cutoff of the flanger." },
    { feedbackKnob, "Feed.", "Sets the feedback of the flanger." },
    { panKnob, "Pan", "Sets the pan of the flanger." },
    { gainKnob, "Gain", "Sets the gain of the flanger." },
    { extraKnob, "Res.", "Sets the resonance of the flanger filter." },
    { mixKnob, "Mix", "Sets mix of the flanger." },
};

// Renames the cutoff knob to Length for the entries that name it, which are the ones from FP to
// FMNHP. Its hint is shared with the standard label.
constexpr InletSelector::KnobLabel length { cutoffKnob, "Length", flangerKnobs[cutoffKnob].hint };

// clang-format off
constexpr InletSelector::TypeInfo flangerTypes[] {
    { 5, "P2 is a single notch phaser." },
    { 5, "P4 is a dual notch phaser." },
    { 5, "P8 is a quad notch phaser." },
    { 5, "P16 is a eight notch phaser." },
    { 5, "P24 is a twelve notch phaser." },
    { 5, "P32 is a sixteen notch phaser." },
    { 5, "PN2 is a single notch phaser with a lowpass filter chained in the feedback loop, which creates a darker and pronounced tone." },
    { 5, "PN4 is a dual notch phaser with a lowpass filter chained in the feedback loop, which creates a darker and pronounced tone." },
    { 5, "PN8 is a quad notch phaser with a lowpass filter chained in the feedback loop, which creates a darker and pronounced tone." },
    { 5, "PN16 is a eight notch phaser with a lowpass filter chained in the feedback loop, which creates a darker and pronounced tone." },
    { 5, "CP is a feedforward, positive spiked, comb filter." },
    { 5, "CPE is a feedforward, positive spiked, elongated comb filter." },
    { 5, "CN is a feedback, subtractive, elongated comb filter." },
    { 5, "CN is a feedback, subtractive, elongated comb filter." },
    { 6, "CPLP is a feedforward, positive spiked, comb filter, with a lowpass filter in the feedback loop." },
    { 6, "CNLP is a feedback, subtractive, comb filter, with a lowpass filter in the feedback loop." },
    { 6, "CPHP is a feedforward, positive spiked, comb filter, with a highpass filter in the feedback loop." },
    { 6, "CNHP is a feedback, subtractive, comb filter, with a highpass filter in the feedback loop." },
    { 5, "CPW is a feedforward, positive spiked, comb filter with a wide stereofield." },
    { 5, "CPE is a feedforward, positive spiked, elongated comb filter, which has a wide stereofield." },
    { 5, "CNW is a feedbacked, negative spiked, comb filter with a wide stereofield." },
    { 5, "CNEW is a feedbacked, negative spiked, elongated comb filter, which has a wide stereofield." },
    { 5, "FP is flange with positive spiked combs. Here the comb filter has a short delay introduced to flange.", length },
    { 5, "FN is flange with negative spiked combs. Here the comb filter has a short delay introduced to flange.", length },
    { 6, "FPLP is flange with positive spiked combs and lowpass filtering.", length },
    { 6, "FNLP is flange with negative spiked combs and lowpass filtering.", length },
    { 6, "FPHP is flange with positive spiked combs and highpass filtering.", length },
    { 6, "FNHP is flange with negative spiked combs and highpass filtering.", length },
    { 5, "FMP is flange with positive spiked combs and modulation in the flange.", length },
    { 5, "FMN is flange with negative spiked combs and modulation in the flange.", length },
    { 6, "FMPLP is flange with positive spiked combs, modulation, and lowpass filtering.", length },
    { 6, "FMNLP is flange with negative spiked combs, modulation, and lowpass filtering.", length },
    { 6, "FMPHP is flange with positive spiked combs, modulation, and highpass filtering.", length },
    { 6, "FMNHP is flange with negative spiked combs, modulation, and highpass filtering.", length },
};
// clang-format on

static_assert (std::size (flangerTypes) == InletFLNGRDefinitions::numTypes);

// The identifiers are the ones InletFLNGViewer passes to its own base class, so the selector and
// the picture follow the same parameters. Change them in both places or in neither.
constexpr InletSelector::Description flangerSelector {
    .ids = phaserInletIds,
    .families = InletFLNGRDefinitions::families,
    .types = flangerTypes,
    .knobs = flangerKnobs,
    .viewer = { "FLNG.VEWR", "A visual hint of the currently selected flanger." },
    .previous = { "FLNG.UP.BTN", "Scrolls to the previous flanger." },
    .next = { "FLNG.DWN.BTN", "Scrolls to the next flanger." },
    .imageKey = UIAssetTable::phaserContainer,
};
} // namespace

// The base class receives the viewer as a unique_ptr and so owns it. Callbacks are set for the
// cutoff, feedback and extra knobs only; this class adds no text for pan, gain and mix.
InletFLNGComponent::InletFLNGComponent (InletKnobComponents& panelKnobs, ParameterTree& tree,
                                        SharedProcessorState& state, const AssetPaths& assets)
    : InletSelector (flangerSelector, std::make_unique<InletFLNGViewer> (tree, state, assets), panelKnobs, tree, state,
                     assets)
{
    whenTurned (cutoffKnob, [this] { showCutoffText(); });
    whenTurned (feedbackKnob, [this] { showFeedbackText(); });
    whenTurned (extraKnob, [this] { showResonanceText(); });
}

// The knob means a frequency for the phasers and combs, and a delay for the types from
// firstFlanger on. The early return also keeps FlangerEngine::getVariant() from being asked about
// a type that is not a flanger.
void InletFLNGComponent::showCutoffText()
{
    if (getTypeIndex() < firstFlanger)
        return setHelpText (getCutoffNumber() + "hz cutoff.");

    const auto isPositive = FlangerEngine::getVariant (getTypeIndex()).polarity == DelayEngine::Polarity::positive;
    // A knob at 0.5 gives 0.5 * 25 + 5 = 17.5 with positive polarity, shown as 17 because the cast
    // drops the fraction, and 0.5 * 20 + 5 = 15 otherwise. The 5 keeps the text from starting at
    // zero.
    const auto milliseconds = getKnobValue (cutoffKnob) * (isPositive ? 25.0f : 20.0f) + 5.0f;
    setHelpText (juce::String ((int) milliseconds) + "ms of line offset.");
}

// Scales the knob so that a full turn reads as 95, and cuts instead of rounding: 0.5 * 0.95 * 100
// = 47.5 becomes 47. Feedback and resonance share it.
juce::String InletFLNGComponent::getPercentage (InletKnob knob) const
{
    return juce::String (std::trunc (getKnobValue (knob) * 0.95f * 100.0f));
}
} // namespace Corvanta
