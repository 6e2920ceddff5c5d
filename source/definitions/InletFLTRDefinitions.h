/*
 * Describes the filter types twice, as lists of display names and as an enum of flat indices, and
 * ties the two together at compile time. Classics take 0 to 16, equalizers 17 to 23, multimode
 * types 24 to 44 and formants 45 to 49. The starts follow from the list sizes, and the families
 * table hands the same lists on in the same order.
 */
#pragma once

#include "definitions/TypeFamily.h"

#include <array>

namespace Corvanta
{
/** The 50 types of the filter inlet. Saved projects store their indices. */
struct InletFLTRDefinitions
{
    static constexpr auto selectionId = "FLT.SLCT";

    // clang-format off
    static constexpr std::array classicNames {
        "LP 6", "LP 12", "LP 24", "LP 48", "BP 12", "BP 24", "BP 48", "HP 6", "HP 12", "HP 24", "HP 48",
        "SVF LP 12", "SVF BP 12", "SVF HP 12", "LDR LP 24", "LDR BP 24", "LDR HP 24"
    };
    static constexpr std::array equalizerNames {
        "Low shelf", "High shelf", "Peak", "Notch", "BW LP 48", "BW HP 48", "BW BP 48"
    };
    // "LP 12", "BP 12" and "HP 12" also occur among the classics, so a name alone does not
    // identify a type; the index does.
    static constexpr std::array multimodeNames {
        "LH 6", "LH 12", "LB 12", "LP 12", "LN 12", "HB 12", "HP 12", "HN 12", "BP 12", "BN 12",
        "PP 12", "PN 12", "NN 12",
        "L/B/H 12", "L/B/H 24", "L/P/H 12", "L/P/H 24", "L/N/H 12", "L/N/H 24", "B/P/N 12", "B/P/N 24"
    };
    static constexpr std::array formantNames { "AE", "AYA", "EO", "OA", "IE" };

    /** The flat indices, in the order of the names. */
    enum Type
    {
        // Without explicit values the enumerators count from 0, so a new one moves all that
        // follow, just as a new name does.
        lp6, lp12, lp24, lp48, bp12, bp24, bp48, hp6, hp12, hp24, hp48,
        svfLp12, svfBp12, svfHp12, ladderLp24, ladderBp24, ladderHp24,

        lowShelf, highShelf, peak, notch, butterworthLp48, butterworthHp48, butterworthBp48,

        lowHigh6, lowHigh12, lowBand12, lowPeak12, lowNotch12, highBand12, highPeak12, highNotch12,
        bandPeak12, bandNotch12, peakPeak12, peakNotch12, notchNotch12,
        lowBandHigh12, lowBandHigh24, lowPeakHigh12, lowPeakHigh24, lowNotchHigh12, lowNotchHigh24,
        bandPeakNotch12, bandPeakNotch24,

        formantAE, formantAYA, formantEO, formantOA, formantIE
    };
    // clang-format on

    static constexpr int classicCount = classicNames.size(), equalizerCount = equalizerNames.size();
    static constexpr int multimodeCount = multimodeNames.size(), formantCount = formantNames.size();

    // Running sums of the counts: 17, then 17 + 7 = 24, then 24 + 21 = 45, and 45 + 5 = 50 types.
    static constexpr int firstEqualizer = classicCount;
    static constexpr int firstMultimode = firstEqualizer + equalizerCount;
    static constexpr int firstFormant = firstMultimode + multimodeCount;
    static constexpr int numTypes = firstFormant + formantCount;

    // Stops the build when a name is added to one of the first three families without its
    // enumerator: an 18th classic name would make firstEqualizer 18 while lowShelf stayed 17. It
    // does not compare the order inside a family, so keep that in step by hand.
    static_assert (lowShelf == firstEqualizer && lowHigh6 == firstMultimode && formantAE == firstFormant);

    static constexpr TypeFamily families[] { { "Classics", classicNames },
                                             { "Equalizers", equalizerNames },
                                             { "Multimode", multimodeNames },
                                             { "Formant", formantNames } };

    static juce::StringArray getAllFilterNames() { return getAllTypeNames (families); }
};
} // namespace Corvanta
