/*
 * Lists the fixed identifiers for graphs, macros, the footer and master controls, and divides the
 * source indices between graphs and macros. An array position is the zero-based number of its
 * graph or macro, and a macro's source index is that number plus numGraphs. The point suffixes go
 * at the end of an identifier, after the graph or curve and the point's own piece.
 */
#pragma once

#include <array>
#include <cstddef>

namespace Corvanta
{
/** The identifiers of the graphs, their points, the macros and the master volume. */
struct InletMETADefinitions
{
    static constexpr std::size_t numGraphs = 12, numMacros = 5;

    static constexpr std::array graphTags { "G.M0", "G.M1", "G.M2", "G.M3", "G.M4",  "G.M5",
                                            "G.M6", "G.M7", "G.M8", "G.M9", "G.M10", "G.M11" };
    // graphName() finds a graph's number by its position here, so "G_0" is displayed as the first.
    static constexpr std::array graphIds { "G_0", "G_1", "G_2", "G_3", "G_4",  "G_5",
                                           "G_6", "G_7", "G_8", "G_9", "G_10", "G_11" };
    static constexpr auto graphSelectionId = "G.SCT";
    static constexpr auto tempoModeId = "G.RTE";

    static constexpr auto pointXSuffix = ".X", pointYSuffix = ".Y";
    static constexpr auto pointSkewXSuffix = ".ZX", pointSkewYSuffix = ".ZY";
    static constexpr auto pointActiveSuffix = ".Act";

    // The number in each identifier equals the macro's source index: the first macro is 12 + 0 =
    // 12.
    static constexpr std::array macroParameterIds { "MR.M12", "MR.M13", "MR.M14", "MR.M15", "MR.M16" };
    static constexpr std::array macroIds { "MR_12", "MR_13", "MR_14", "MR_15", "MR_16" };

    static constexpr auto footerAddButtonId = "FTR.ADD.BTN";
    // Named separately because controlName() looks these up one by one; they must precede
    // footerIds, whose initialiser uses them.
    static constexpr auto footerMixId = "IN.FTR.MIX", footerVolumeId = "IN.FTR.VLME", footerPanId = "IN.FTR.PAN";
    static constexpr auto appFooterMixId = "A.FTR.M";

    // clang-format off
    static constexpr std::array footerIds {
        "LSTBX.COUNT", footerAddButtonId, "IN.MINI", "IN.CLSE", "IN.CHCES", footerMixId, footerVolumeId, footerPanId,
        "IN.FTR.M.AMT.L", "IN.FTR.M.AMT.R", "IN.FTR.V.AMT.L", "IN.FTR.V.AMT.R", "IN.FTR.P.AMT.L", "IN.FTR.P.AMT.R",
        "IN.FTR.M.ID.L", "IN.FTR.M.ID.R", "IN.FTR.V.ID.L", "IN.FTR.V.ID.R", "IN.FTR.P.ID.L", "IN.FTR.P.ID.R",
        appFooterMixId, "A.FTR.M.AMT.L", "A.FTR.M.AMT.R", "A.FTR.M.ID.L", "A.FTR.M.ID.R"
    };
    // clang-format on

    static constexpr auto masterVolumeId = "A.HDR.VLM";
    static constexpr auto appResizeId = "APP.RESIZE";

    /** Source indices count the graphs first and the macros after them. */
    static constexpr bool isGraphSource (int index) noexcept { return index >= 0 && index < (int) numGraphs; }
    // True for 12 to 16. An unbound -1 and anything from 17 up belong to neither kind.
    static constexpr bool isMacroSource (int index) noexcept
    {
        // The casts keep the comparison signed, as the index may be negative.
        return index >= (int) numGraphs && index < (int) (numGraphs + numMacros);
    }
};
} // namespace Corvanta
