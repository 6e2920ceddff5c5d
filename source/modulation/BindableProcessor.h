/*
 * Holds the ids and response curves of a control's two modulation slots and registers their
 * parameters. A derived class adds its own parameters first, then calls addSlotParameters() with
 * the same name prefix.
 */
#pragma once

#include "definitions/ParameterNames.h"
#include "modulation/BezierGraphCurve.h"

namespace Corvanta
{
/** What modulatable knobs and toggles have in common: a source and a response curve for each slot. */
class BindableProcessor : protected InletDefinitions
{
protected:
    explicit BindableProcessor (BindableIds controlIds)
        : ids (std::move (controlIds)),
          responseCurves { MiniBezierGraphCurve (ids.curve (leftSlot)), MiniBezierGraphCurve (ids.curve (rightSlot)) }
    {
    }

    juce::String namePrefix() const
    {
        return ParameterNames::channelName (ids.idMiddle) + ParameterNames::inletName (ids.idPrefix) + " ";
    }

    // Both sources go in before either curve's points. Parameter indices follow the order of these
    // calls, so keep it.
    void addSlotParameters (ParameterList& list, const juce::String& prefix) const
    {
        const std::array names { ParameterNames::leftSourceName (ids.sourceSuffixes[leftSlot]),
                                 ParameterNames::rightSourceName (ids.sourceSuffixes[rightSlot]) };

        for (size_t slot = 0; slot < numSlots; ++slot)
            list.addFloat (ids.source (slot), prefix + names[slot], sourceRange, unboundSource, Automatable::no);

        for (const auto& curve : responseCurves)
            curve.addParameters (list);
    }

    // Must stay ahead of responseCurves, whose initialisers read it after the constructor's
    // argument has been moved from.
    BindableIds ids;
    std::array<MiniBezierGraphCurve, numSlots> responseCurves;
};
} // namespace Corvanta
