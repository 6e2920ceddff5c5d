#pragma once

#include <array>

namespace Corvanta::BezierGraphControls
{
/** The identifier pieces, choice lists and proportions of a graph's controls. */
struct Definitions
{
    static constexpr int noPresetIndex = 10000;

    static constexpr std::array gridSizeNames { "2", "3", "4", "6", "8", "12", "16", "24", "32" };
    static constexpr std::array zoomNames { "100%", "200%", "300%" };

    static constexpr auto snapId = "BGC.SNAP", oneShotId = "BGC.SINGLE", directionId = "BGC.DIR";
    static constexpr auto rateId = "BGC.RATE";
    static constexpr auto rateAmountLeftId = "BGC.RATE.AMT.L", rateAmountRightId = "BGC.RATE.AMT.R";
    static constexpr auto rateSourceLeftId = "BGC.RATE.ID.L", rateSourceRightId = "BGC.RATE.ID.R";
    static constexpr auto skewId = "BGC.SKW", curveId = "BGC.CRVE", presetId = "BGC.PRST";
    static constexpr auto gridModeId = "BGC.GRDMODE", gridResolutionId = "BGC.GRDRES";
    static constexpr auto tempoLockId = "BGC.TMPLCK", midiRetriggerId = "BGC.MIDI.RETRIG";
    static constexpr auto retriggerId = "BGC.RETRIG", retriggerDropId = "BGC.RETRIG.DP";
    static constexpr auto presetSelectionId = "BGC.PREST.SLCT";

    static constexpr auto presetSaveId = "GRPH.PRST.ID.SVE", presetDeleteId = "GRPH.PRST.ID.DEL";
    static constexpr auto presetPreviousId = "GRPH.PRST.ID.PRV", presetNextId = "GRPH.PRST.ID.NXT";
    static constexpr auto presetTextId = "GRPH.PRST.ID.TXT", presetListId = "GRPH.PRST.ID.LST";

    /** A control cell's title band as a share of its height, and the title's font as a share of the band. */
    static constexpr float titleBandRatio = 0.35f, titleFontRatio = 0.9f;
};
} // namespace Corvanta::BezierGraphControls
