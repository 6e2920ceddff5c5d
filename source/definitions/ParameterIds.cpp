/*
 * Builds parameter identifiers by joining a prefix, a middle part and a suffix, which BindableIds
 * stores apart and joins on request. Inlet knobs and toggles share one helper and differ only in
 * their slot text, while graph rates and macros fill in the parts themselves. For example, the
 * phaser's first knob has the value identifier "I0_C0_M..S01".
 */
#include "definitions/ParameterIds.h"

#include "definitions/BezierGraphControlsDefinitions.h"
#include "definitions/InletDefinitions.h"
#include "definitions/InletFLNGRDefinitions.h"
#include "definitions/InletFLTRDefinitions.h"

namespace Corvanta
{
// Plain pointers to literals, so both objects are initialised before any run-time static
// initialiser can use them.
const InletIds phaserInletIds { "I0_", "C0_", InletFLNGRDefinitions::selectionId };
const InletIds filterInletIds { "I1_", "C0_", InletFLTRDefinitions::selectionId };

BindableIds BindableIds::forGraphRate (const juce::String& graphId)
{
    using Controls = BezierGraphControls::Definitions;

    // The middle part stays empty, so each suffix directly follows the graph's identifier.
    return { graphId,
             {},
             Controls::rateId,
             { Controls::rateAmountLeftId, Controls::rateAmountRightId },
             { Controls::rateSourceLeftId, Controls::rateSourceRightId } };
}

BindableIds BindableIds::forMacro (size_t macroIndex)
{
    // The index must be below numMacros, as operator[] does not check it. Macro 0 gets the value
    // "MR_12CMR.M12", the left amount "MR_12CMR.M12L" and the left source "MR_12CMR.M12L0".
    const juce::String id = InletMETADefinitions::macroParameterIds[macroIndex];
    return { InletMETADefinitions::macroIds[macroIndex], "C", id, { id + "L", id + "R" }, { id + "L0", id + "R0" } };
}

// The slot is a juce::String so that + joins text; two plain literals could not be added.
static BindableIds forInletControl (const InletIds& inlet, const juce::String& slot)
{
    using Pieces = InletDefinitions;

    return { inlet.idPrefix,
             inlet.idMiddle,
             Pieces::valuePiece + slot,
             { Pieces::amountLeftPiece + slot, Pieces::amountRightPiece + slot },
             { Pieces::sourceLeftPiece + slot, Pieces::sourceRightPiece + slot } };
}

BindableIds InletIds::knob (size_t index) const
{
    // Takes an InletKnob value below numInletKnobs; the index is not checked.
    return forInletControl (*this, InletDefinitions::sliderSlots[index]);
}

BindableIds InletIds::toggle (size_t index) const
{
    return forInletControl (*this, InletDefinitions::buttonSlots[index]);
}

juce::String pointPiece (size_t pointIndex)
{
    // Two digits, so 7 gives "P07_" and 12 gives "P12_"; the index must stay below 100. The final
    // 0 ends the string.
    const char piece[] { 'P', (char) ('0' + pointIndex / 10), (char) ('0' + pointIndex % 10), '_', 0 };
    return piece;
}

juce::String sourceNameForIndex (int sourceIndex)
{
    // Graphs count from 1 for display, so 0 gives "G1". Macros restart at 1: source 12 gives 12 +
    // 1 - 12, "M1".
    if (InletMETADefinitions::isGraphSource (sourceIndex))
        return "G" + juce::String (sourceIndex + 1);

    if (InletMETADefinitions::isMacroSource (sourceIndex))
        return "M" + juce::String (sourceIndex + 1 - (int) InletMETADefinitions::numGraphs);

    return {};
}
} // namespace Corvanta
