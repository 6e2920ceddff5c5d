/*
 * Holds the constants from which inlet parameter identifiers are put together, beside signal
 * limits, fade times and value ranges, in a struct without per-instance data. An identifier suffix
 * is a piece followed by a slot, and the code that names parameters takes the same text apart
 * again, so both directions depend on these strings. The constexpr members can be used at compile
 * time, while the ranges are objects constructed at run time.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace Corvanta
{
/** The main table of identifier pieces, scalars and value ranges. */
struct InletDefinitions
{
    static constexpr int smootherSteps = 0;
    // A linear gain, not decibels: 10^(36 / 20) = 63.0957.
    static constexpr float clipLevel = 63.095745f; // +36 dBFS
    static constexpr int refreshFactor = 3;

    // The slots begin with a dot of their own, so the first slider's value suffix is "M..S01",
    // with two dots.
    static constexpr auto valuePiece = "M.";
    static constexpr auto amountLeftPiece = "AMT.L", amountRightPiece = "AMT.R";
    static constexpr auto sourceLeftPiece = "ID.L", sourceRightPiece = "ID.R";
    // The position is the InletKnob value: panKnob is 2 and gives ".S03". Reordering would bind
    // knobs to other parameters.
    static constexpr std::array sliderSlots { ".S01", ".S02", ".S03", ".S04", ".S05", ".S06" };
    static constexpr std::array buttonSlots { ".B01", ".B02" };

    static constexpr auto presetChangedKey = "PRST.CHNG";
    static constexpr auto listBoxLimitKey = "LST.BX.LMT";
    static constexpr auto showDropBoxKey = "SHW.DRP.BOX";
    static constexpr auto selectGraphDropBoxKey = "SLCT.GRPH.DRP.BOX";
    static constexpr auto slotToggleSuffix = "SX";
    static constexpr auto swapAttachmentKey = "SWP.ATTCH";
    static constexpr auto appWidthAttachmentKey = "APP.WIDTH.ATTCH", appHeightAttachmentKey = "APP.HEIGHT.ATTCH";

    // The 12 graphs and 5 macros of InletMETADefinitions together, so source indices run from 0 to
    // 16.
    static constexpr int numSources = 17;
    // Lies below every source index, so sourceNameForIndex() returns an empty text for it.
    static constexpr int unboundSource = -1;
    static constexpr int sourceRangeEnd = 17;
    static constexpr int numChannels = 2;
    static constexpr int versionHint = 2;

    static constexpr float reservedLength = 150.0f, reservedLevelDb = -60.0f;
    static constexpr juce::uint32 translucentBlack = 0x80000000;

    static constexpr float fadeInSeconds = 0.24f, gainRampSeconds = 0.005f;
    static constexpr float minFrequency = 20.0f, maxFrequency = 21000.0f;
    static constexpr float halfSkew = 0.5f, doubleSkew = 2.0f, unitSkew = 1.0f;
    static constexpr bool symmetricSkew = true, plainSkew = false;
    static constexpr float minimumQ = 0.70710677f;
    static constexpr auto mixingRule = juce::dsp::DryWetMixingRule::linear;
    static constexpr auto pannerRule = juce::dsp::PannerRule::sin6dB;

    using Range = juce::NormalisableRange<float>;

    // NormalisableRange holds std::function members, so these cannot be constexpr. Static
    // initialisers in other translation units must not read them, as they may run first.
    static const Range cutoffRange;
    static const Range qRange, feedbackRange, svfResonanceRange, ladderDriveRange, ladderResonanceRange;
    static const Range peakGainRange, shelfGainRange;
    static const Range unitRange, amountRange, panRange, sourceRange;
    static const Range unitHalfSkewRange, decibelRangeA, decibelRangeB, frequencySkewRange;
    static const Range halfUnitRange, gainRange, bipolarRange, bipolarHalfSkewRange;

    // Keeps both ends: 5 Hz becomes 20 and 30000 Hz becomes 21000.
    static float clampFrequency (float hertz) noexcept { return juce::jlimit (minFrequency, maxFrequency, hertz); }
};

inline float clampToUnit (float value) noexcept
{
    return juce::jlimit (0.0f, 1.0f, value);
}
} // namespace Corvanta
