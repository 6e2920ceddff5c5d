/*
 * Translates the parts of a parameter identifier into display text, mostly by finding a part's
 * position in a definition table and counting from 1. Most lookups return an empty text when
 * nothing matches, which lets callers try one table after another; controlName() instead falls
 * back to the identifier part it was given. Inlet and channel names fall back to graph names,
 * since a graph's identifier can stand in the same place.
 */
#include "definitions/ParameterNames.h"

#include "definitions/BezierGraphControlsDefinitions.h"
#include "definitions/BezierGraphDefinitions.h"
#include "definitions/ParameterIds.h"

#include <span>

namespace Corvanta
{
namespace
{
/** The id's place in the list, counted from 1, between two texts; empty if it is not listed. */
juce::String numbered (const juce::String& id, std::span<const char* const> ids, const char* before, const char* after)
{
    // Whole texts are compared, so "G_1" does not match "G_10".
    for (size_t i = 0; i < ids.size(); ++i)
        if (id == ids[i])
            return before + juce::String (i + 1) + after;

    return {};
}

// Strips the piece and looks up the rest among the slider slots: "M..S03" without "M." leaves
// ".S03", the third, so "Slider 3". A toggle such as "M..B01" has the piece but no slider slot,
// and gives an empty text.
juce::String numberedKnob (const juce::String& suffix, juce::StringRef piece, const char* before, const char* after)
{
    if (! suffix.startsWith (piece))
        return {};

    return numbered (suffix.substring (piece.length()), InletDefinitions::sliderSlots, before, after);
}
} // namespace

juce::String ParameterNames::channelName (const juce::String& idMiddle)
{
    // The channel names end in a space, ready for another piece to follow; a graph name reached
    // through the fallback does not.
    if (idMiddle == "C0_")
        return "Ch.A ";

    if (idMiddle == "C1_")
        return "Ch.B ";

    return idMiddle == "CUID" || idMiddle == "U" ? "Main " : graphName (idMiddle);
}

juce::String ParameterNames::inletName (const juce::String& idPrefix)
{
    constexpr std::array prefixes { "I0_", "I1_", "I2_", "I3_", "I4_", "I5_", "I6_", "I7_", "I8_", "I9_" };

    // Counts from 1 while the prefixes count from 0: "I0_" becomes "I1".
    const auto name = numbered (idPrefix, prefixes, "I", "");
    return name.isNotEmpty() ? name : graphName (idPrefix);
}

juce::String ParameterNames::pointName (const juce::String& piece)
{
    // Reads the two digits after the "P": "P07_" gives 7 and so "Point 8". A negative number turns
    // into a huge size_t, which the bound below rejects.
    const auto index = (size_t) piece.substring (1, 3).getIntValue();

    // Rebuilding the piece and comparing rejects text that merely contains a number: "P7_" also
    // reads as 7, but differs from "P07_". The bound comes first, since pointPiece() has room for
    // two digits only.
    if (index < BezierGraph::Definitions::numGraphPoints && piece == pointPiece (index))
        return "Point " + juce::String (index + 1);

    return {};
}

juce::String ParameterNames::graphName (const juce::String& graphId)
{
    return numbered (graphId, graphIds, "LFO ", "");
}

juce::String ParameterNames::controlName (const juce::String& suffix)
{
    // Identifiers matched as a whole, tried before the numbered sliders and macros.
    constexpr std::pair<const char*, const char*> fixedNames[] { { footerMixId, "Mixer" },
                                                                 { appFooterMixId, "Mixer" },
                                                                 { footerVolumeId, "Volume" },
                                                                 { footerPanId, "Pan" },
                                                                 { BezierGraphControls::Definitions::rateId, "Rate" } };

    for (const auto& [id, name] : fixedNames)
        if (suffix == id)
            return name;

    // At most one of the two is filled: "MR.M12" does not start with "M.", so it passes the slider
    // lookup by and becomes "Macro 1".
    for (const auto& name :
         { numberedKnob (suffix, valuePiece, "Slider ", ""), numbered (suffix, macroParameterIds, "Macro ", "") })
        if (name.isNotEmpty())
            return name;

    // Toggles and other unlisted controls keep their raw suffix, so that they still show some
    // name.
    return suffix;
}

juce::String ParameterNames::leftSourceName (const juce::String& suffix)
{
    // "ID.L.S02" becomes "S2 Left Id"; a suffix with another piece gives an empty text.
    return numberedKnob (suffix, sourceLeftPiece, "S", " Left Id");
}

juce::String ParameterNames::rightSourceName (const juce::String& suffix)
{
    // Only slider slots are searched, so the source suffix of a toggle, "ID.R.B01", gives an empty
    // text.
    return numberedKnob (suffix, sourceRightPiece, "S", " Right Id");
}

juce::String ParameterNames::leftAmountName (const juce::String& suffix)
{
    return numberedKnob (suffix, amountLeftPiece, "S", " Left Id");
}

juce::String ParameterNames::rightAmountName (const juce::String& suffix)
{
    return numberedKnob (suffix, amountRightPiece, "S", " Right Id");
}
} // namespace Corvanta
