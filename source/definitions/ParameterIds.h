#pragma once

#include "definitions/InletMETADefinitions.h"

#include <juce_core/juce_core.h>

namespace Corvanta
{
/** Every modulatable control has a left and a right binding slot. */
constexpr size_t leftSlot = 0, rightSlot = 1, numSlots = 2;

/** The six knobs of either inlet, in slot order. The phaser's second knob is its feedback. */
enum InletKnob : size_t
{
    cutoffKnob,
    resonanceKnob,
    feedbackKnob = resonanceKnob,
    panKnob,
    gainKnob,
    extraKnob,
    mixKnob,
    numInletKnobs
};

constexpr size_t numInletToggles = 2;

/** The identifiers of one modulatable control, for processor and editor alike. Saved projects depend on them. */
struct BindableIds
{
    static BindableIds forGraphRate (const juce::String& graphId);
    static BindableIds forMacro (size_t macroIndex);

    juce::String value() const { return idPrefix + idMiddle + valueSuffix; }
    juce::String amount (size_t slot) const { return idPrefix + idMiddle + amountSuffixes[slot]; }
    juce::String source (size_t slot) const { return idPrefix + idMiddle + sourceSuffixes[slot]; }

    /** What the identifiers of the slot's response-curve points begin with. */
    juce::String curve (size_t slot) const { return "MG." + source (slot) + ".G."; }

    juce::String idPrefix, idMiddle, valueSuffix;
    std::array<juce::String, numSlots> amountSuffixes, sourceSuffixes;
};

/** The identifiers of one inlet. */
struct InletIds
{
    BindableIds knob (size_t index) const;
    BindableIds toggle (size_t index) const;
    juce::String type() const { return juce::String (idPrefix) + idMiddle + selectionId; }

    const char *idPrefix, *idMiddle, *selectionId;
};

extern const InletIds phaserInletIds, filterInletIds;

/** "P00_", "P01_" and so on. A point's identifier is its graph's or its curve's, followed by this. */
juce::String pointPiece (size_t pointIndex);

/** One of the four parameters that make a point. */
struct PointField
{
    enum Index : size_t
    {
        x,
        y,
        bend,
        active
    };

    const char *suffix, *name;
    float defaultValue;
};

inline constexpr std::array<PointField, 4> pointFields { {
    { InletMETADefinitions::pointXSuffix, " X", 1.0f },
    { InletMETADefinitions::pointYSuffix, " Y", 1.0f },
    { InletMETADefinitions::pointSkewYSuffix, " Skew Y", 1.0f },
    { InletMETADefinitions::pointActiveSuffix, " Active ", 0.0f },
} };

/** "G1" to "G12" and "M1" to "M5"; empty for an index that names no source. */
juce::String sourceNameForIndex (int sourceIndex);
} // namespace Corvanta
