/*
 * Joins three lists of names into one flat type index and derives each family's start from the
 * sizes of the lists before it. Phasers take 0 to 9, combs 10 to 21 and flangers 22 to 33. The
 * families table passes the same lists on for the full list of names.
 */
#pragma once

#include "definitions/TypeFamily.h"

#include <array>

namespace Corvanta
{
/** The 34 types of the comb/flanger/phaser inlet. Saved projects store their indices. */
struct InletFLNGRDefinitions
{
    static constexpr auto selectionId = "FLNG.SLCT";

    // A name's position is part of its type index, so inserting one here shifts every comb and
    // flanger as well.
    static constexpr std::array phaserNames { "P2", "P4", "P8", "P16", "P24", "P32", "PN2", "PN4", "PN8", "PN16" };
    static constexpr std::array combNames { "CP",   "CPE",  "CN",  "CNE",  "CPLP", "CNLP",
                                            "CPHP", "CNHP", "CPW", "CPEW", "CNW",  "CNEW" };
    static constexpr std::array flangerNames { "FP",  "FN",  "FPLP",  "FNLP",  "FPHP",  "FNHP",
                                               "FMP", "FMN", "FMPLP", "FMNLP", "FMPHP", "FMNHP" };

    static constexpr int phaserCount = phaserNames.size(), combCount = combNames.size();
    static constexpr int flangerCount = flangerNames.size();

    // Each start is the previous start plus the previous count: 10, then 10 + 12 = 22, and 22 + 12
    // = 34 types.
    static constexpr int firstComb = phaserCount;
    static constexpr int firstFlanger = firstComb + combCount;
    static constexpr int numTypes = firstFlanger + flangerCount;

    static constexpr float positiveDelayMs = 6.0f, negativeDelayMs = 5.0f;

    // Keep this order equal to that of firstComb and firstFlanger, or names and indices part ways.
    static constexpr TypeFamily families[] { { "Phasers", phaserNames },
                                             { "Combs", combNames },
                                             { "Flangers", flangerNames } };

    static juce::StringArray getAllFlangerNames() { return getAllTypeNames (families); }
};
} // namespace Corvanta
