/*
 * Describes the filter types to the selector and puts knob positions into words. The tables hold
 * what is fixed for each type, in the order of the type index. The resonance and extra knobs mean
 * different things for different types, so getResonanceText() and getExtraText() choose a formula
 * with a switch on that index, and work out frequencies from the cutoff as it stands at that
 * moment. A new type needs its entry in the table and, where a knob has a meaning of its own, a
 * case in the switch.
 */
#include "inlets/InletFLTRComponent.h"

#include "inlets/InletFLTRViewer.h"

namespace Corvanta
{
namespace
{
using KnobLabel = InletSelector::KnobLabel;

// There is no entry for extraKnob, whose role changes with the type. A type that uses it names one
// of the labels below.
constexpr KnobLabel filterKnobs[] {
    { cutoffKnob, "Cutoff", "Sets the cutoff of the filter." },
    { resonanceKnob, "Res.", "Sets the resonance of the filter." },
    { panKnob, "Pan", "Set the pan of the filter." },
    { gainKnob, "Gain", "Set the gain of the filter." },
    { mixKnob, "Mix", "Sets the mix of the filter." },
};

// clang-format off
constexpr KnobLabel drive { extraKnob, "Drive", "Sets the overdrive of the ladder filter." };
// Shared by the low and high shelf.
constexpr KnobLabel shelf { extraKnob, "Shelf", "Sets the shelf of the shelving filter." };
constexpr KnobLabel peakAmount { extraKnob, "Amount", "Sets the amplitude peak of the peak filter." };
// Takes the place of the standard "Res." label, as BW BP48 sets its bandwidth with this knob.
constexpr KnobLabel bandRange { resonanceKnob, "Range", "Sets the bandwidth of the butterworth filter." };
// LH6 sets its range with the resonance knob and LH12 with the extra knob, hence two labels with
// the same name.
constexpr KnobLabel lowHighResonanceRange { resonanceKnob, "Range", "Sets the Bandwidth of the low high filter." };
constexpr KnobLabel lowHighRange { extraKnob, "Range", "Sets the bandwidth of the low high filter." };
// Shared by the multimode LP12, HP12 and BP12, which each combine another filter with a peak.
constexpr KnobLabel multimodeAmount { extraKnob, "Amount", "Sets the amplitude peak of the multimode filter." };
constexpr KnobLabel bandNotchCutoff { extraKnob, "Cutoff2", "Sets the cutoff of the notch in the multimode filter." };
constexpr KnobLabel invertPeaks { extraKnob, "Invert", "Sets the amplitude peaks of the multimode filter." };
// For PN12, which has one peak. PP12 has two and uses the label above.
constexpr KnobLabel invertPeak { extraKnob, "Invert", "Sets the amplitude peak of the multimode filter." };
constexpr KnobLabel notchNotchCutoff { extraKnob, "Cutoff2", "Sets the cutoff of the notch of the multimode filter." };
// Shared by the eight types from LBH12 to BPN24.
constexpr KnobLabel multimodeRange { extraKnob, "Range", "Adjusts just the bandwidth of the multimode filter." };
constexpr KnobLabel emphasis { extraKnob, "Emphasis", "Adjusts the emphasis of the formants." };

// An entry is known by its place and not by the name in its text: LP12, BP12 and HP12 each appear
// twice, once as a plain filter and once as a multimode one. The label at the end is given where a
// knob departs from the standard set.
constexpr InletSelector::TypeInfo filterTypes[] {
    { 4, "LP6 is a lowpass filter, which provides minimal filtering and has no resonance." },
    { 5, "LP12 is a lowpass filter, which has a dullness but clean response, and has resonance." },
    { 5, "LP24 is a clean lowpass filter, which is good at cutting deep in the signal and has sharp resonance." },
    { 5, "LP48 is a lowpass filter that is dark and has a sharp resonance." },
    { 5, "BP12 is a bandpass filter, which has a wide passband, is clean, and has resonance." },
    { 5, "BP24 is a bandpass filter, which has a narrow passband, is clean, and a resonance." },
    { 5, "BP48 is a bandpass filter, which has a very narrow passband, is clean, and is a resonance." },
    { 4, "HP6 is a highpass filter, which is minimal, clean, and has no resonance.." },
    { 5, "HP12 is a highpass filter, which is duller, clean, and has resonance." },
    { 5, "HP24 is a highpass filter, which is good at cutting deep in the signal, is clean, and has a sharp resonance." },
    { 5, "HP48 is a highpass filter, which has a sharp cutoff, is clean, and a bright resonance." },
    { 5, "SVF LP12 is a lowpass filter, which is warm and provides an analog styled sound." },
    { 5, "SVF BP12 is a bandpass filter, which is warm and provides an analog styled sound." },
    { 5, "SVF HP12 is a highpass filter, which is warm and provides an analog styled sound." },
    { 6, "LDR LP24 is a lowpass filter, which is hot has drive and provides an analog warping.", drive },
    { 6, "LDR BP24 is a bandpass filter, which is hot has drive and provides an analog warping.", drive },
    { 6, "LDR HP24 is an highpass filter, which is hot has drive and provides an analog warping.", drive },
    { 6, "LS12 is a low shelf filter, which can be additive or subtractive.", shelf },
    { 6, "HS12 is a high shelf filter, which can be additive or subtractive.", shelf },
    { 6, "PEAK is a peak filter, which adds a notch or boost to the signal.", peakAmount },
    { 5, "NOTCH is a notch filter. The notch can be further adjusted using the resonance control." },
    { 4, "BW LP48 is a lowpass brickwall filter. This filter has no resonance." },
    { 4, "BW HP48 is a highpass brickwall filter. This filter has no resonance." },
    { 5, "BW BP48 is a bandpass brickwall filter. This filter has no resonance. The bandwidth can be narrowed or widened.", bandRange },
    { 5, "LH6 is a multimode low-high filter, because of the tuning the filter has a unique sound.", lowHighResonanceRange },
    { 6, "LH12 is a multimode low-high filter, because of the tuning the filter has a unique sound.", lowHighRange },
    { 5, "LB12 is a multimode low-bandpass filter, because of the tuning the filter has a unique sound." },
    { 6, "LP12 is a multimode lowpass-peak filter, because of the tuning the filter has a unique sound.", multimodeAmount },
    { 5, "LN12 is a multimode lowpass-notch filter." },
    { 5, "HB12 is a mutlimode highpass-bandpass filter." },
    { 6, "HP12 is a multimode highpass-peak filter.", multimodeAmount },
    { 5, "HN12 is a multimode highpass-notch filter." },
    { 6, "BP12 is a multimode bandpass-peak filter.", multimodeAmount },
    { 6, "BN12 is a multimode bandpass-notch filter.", bandNotchCutoff },
    { 6, "PP12 is a multimode peak-peak filter.", invertPeaks },
    { 6, "PN12 is a multimode peak-notch filter.", invertPeak },
    { 6, "NN12 is a multimode notch-notch filter.", notchNotchCutoff },
    { 6, "LBH12 is a multimode lowpass-bandpass-highpass filter.", multimodeRange },
    { 6, "LBH24 is a multimode lowpass-bandpass-highpass filter.", multimodeRange },
    { 6, "LPH12 is a multimode lowpass-peak-highpass filter.", multimodeRange },
    { 6, "LPH24 is a multimode lowpass-peak-highpass filter.", multimodeRange },
    { 6, "LNH12 is a multimode lowpass-notch-highpass filter.", multimodeRange },
    { 6, "LNH24 is a multimode Lowpass-notch-highpass filter.", multimodeRange },
    { 6, "BPN12 is a multimode bandpass-peak-notch filter.", multimodeRange },
    { 6, "BPN24 is a multimode bandpass-peak-notch filter.", multimodeRange },
    { 6, "AE is a formant filter, which morphs between Ah and Eh.", emphasis },
    { 6, "AYA is a formant filter, which morphs between Ah and Ya.", emphasis },
    { 6, "EO is a formant filter, which morphs between Eh and O.", emphasis },
    { 6, "OA is a formant filter, which morphs between O and Ah.", emphasis },
    { 6, "IE is a formant filter, which morphs between I and Eh.", emphasis },
};
// clang-format on

static_assert (std::size (filterTypes) == InletFLTRDefinitions::numTypes);

// The assertion above compares only the number of entries, so two texts that have changed places
// still compile.
constexpr InletSelector::Description filterSelector {
    .ids = filterInletIds,
    .families = InletFLTRDefinitions::families,
    .types = filterTypes,
    .knobs = filterKnobs,
    .viewer = { "FLT.VEWR", "A visual hint of the selected filter." },
    .previous = { "FLT.UP.BTN", "Scroll to the previous filter." },
    .next = { "FLT.DWN.BTN", "Scroll to the next filter." },
    .imageKey = UIAssetTable::filterContainer,
};

/** A share of 12 dB, cut to two decimals. */
juce::String decibelText (float share)
{
    // A share of 0.5 gives 6, and 0.333 gives 3.996, cut to 3.99. Negative shares are cut towards
    // zero as well, so -0.333 gives -3.99.
    return juce::String (std::trunc (share * 12.0f * 100.0f) / 100.0f);
}

// Clamps before converting, so the text keeps to the limits of clampFrequency(). The unit is left
// to the caller.
juce::String hertzText (float hertz)
{
    return juce::String (InletDefinitions::clampFrequency (hertz));
}

// The distance between a band's edges, which lie unevenly around the cutoff: 0.75 of it above and
// 0.55 below, each widened by the spread.
juce::String spanText (float cutoff, float spread)
{
    // For a cutoff of 1000 and a spread of 0.25 the edges are 2000 and 200, which makes 1800. Each
    // edge is clamped before the subtraction, because a spread of 0.5 would put the lower one at
    // -50.
    return juce::String (InletDefinitions::clampFrequency (cutoff + spread * cutoff + 0.75f * cutoff)
                         - InletDefinitions::clampFrequency (cutoff - spread * cutoff - 0.55f * cutoff));
}
} // namespace

InletFLTRComponent::InletFLTRComponent (InletKnobComponents& panelKnobs, ParameterTree& tree,
                                        SharedProcessorState& state, const AssetPaths& assets)
    : InletSelector (filterSelector, std::make_unique<InletFLTRViewer> (tree, state, assets), panelKnobs, tree, state,
                     assets)
{
    // All three are set whatever the type is, since the type can change later and is looked up
    // when a knob turns.
    whenTurned (cutoffKnob, [this] { showCutoffText(); });
    whenTurned (resonanceKnob, [this] { showResonanceText(); });
    whenTurned (extraKnob, [this] { showExtraText(); });
}

void InletFLTRComponent::showExtraText()
{
    // An empty string means that the type has no text for this knob, and the help text stays as it
    // was.
    if (const auto text = getExtraText (getKnobValue (extraKnob)); text.isNotEmpty())
        setHelpText (text);
}

juce::String InletFLTRComponent::getResonanceText (float value) const
{
    const auto cutoff = getCutoffHertz();

    switch (getTypeIndex())
    {
        // The band comes from ButterworthCascade itself, and its length is the upper edge less the
        // lower one.
        case butterworthBp48:
            return juce::String (ButterworthCascade::getBand (cutoff, value).getLength()) + " Hz bandwidth range.";
        // For a cutoff of 1000 and a value of 0.5 this is 1000 + 375 = 1375.
        case lowHigh6: return hertzText (cutoff + 0.75f * cutoff * value) + "Hz Range.";
        default: return juce::String (std::trunc (value * 100.0f)) + "% resonance.";
    }
}

juce::String InletFLTRComponent::getExtraText (float value) const
{
    const auto cutoff = getCutoffHertz();

    // clang-format off
    switch (getTypeIndex())
    {
        // Drive runs from 0 to 12 dB, so a value of 0.5 reads as 6.
        case ladderLp24: case ladderBp24: case ladderHp24:
            return decibelText (value) + " dB gain.";

        case lowShelf: case highShelf:
            // Runs against the knob: a value of 0 gives 12 dB, 0.5 gives 0 and 1 gives -12.
            return decibelText (2.0f * (1.0f - value) - 1.0f) + " dB shelf.";

        case peak:
            // Runs with the knob, unlike the shelves: 0 gives -12 dB and 0.75 gives 6.
            return decibelText (2.0f * value - 1.0f) + " dB.";

        case lowHigh12:
            // The counterpart of lowHigh6 in getResonanceText(), with a smaller factor: a cutoff
            // of 1000 and a value of 1 give 1550.
            return hertzText (cutoff + 0.55f * cutoff * value) + "Hz Range.";

        case lowPeak12: case highPeak12: case bandPeak12: case peakPeak12: case peakNotch12:
            // The same scale as for peak, but without the cut to two decimals.
            return juce::String ((2.0f * value - 1.0f) * 12.0f) + "dB";

        case bandNotch12:
            // Lies below the cutoff, by 5% of it even at a value of 0. A cutoff of 1000 and a
            // value of 0.5 give 1000 - 250 - 50 = 700.
            return hertzText (cutoff - 0.5f * cutoff * value - 0.05f * cutoff) + "Hz";

        case notchNotch12:
            // Half the value is the spread, so a value of 0.5 with a cutoff of 1000 reads as 1800.
            return spanText (cutoff, 0.5f * value) + "Hz ";

        case lowBandHigh12: case lowBandHigh24: case lowPeakHigh12:
            return spanText (cutoff, 0.5f * value) + "Hz";

        case lowPeakHigh24: case lowNotchHigh12: case lowNotchHigh24: case bandPeakNotch12: case bandPeakNotch24:
            // These types widen half as fast: the 1800 that the cases above reach at a value of
            // 0.5 comes here at 1.
            return spanText (cutoff, 0.25f * value) + "Hz";

        case formantAE: case formantAYA: case formantEO: case formantOA: case formantIE:
            return juce::String (std::trunc (value * 100.0f)) + "%";

        default:
            // showExtraText() takes this as a sign to leave the help text alone.
            return {};
    }
    // clang-format on
}
} // namespace Corvanta
