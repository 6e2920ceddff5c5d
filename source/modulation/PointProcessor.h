/*
 * Registers the parameters of a curve's point and reads them back. addParameters() and prepare()
 * build the ids from the same pointFields table, so they agree as long as both get the same point
 * id. prepare() must run before isActive() or load().
 */
#pragma once

#include "definitions/ParameterIds.h"
#include "definitions/ParameterList.h"
#include "definitions/ParameterValue.h"
#include "definitions/SegmentFinder.h"

namespace Corvanta
{
/** The four parameters of one point of a curve, as the audio thread reads them. */
class PointProcessor
{
public:
    static void addParameters (ParameterList& list, const juce::String& pointId)
    {
        for (const auto& field : pointFields)
            list.addFloat (pointId + field.suffix, field.name, InletDefinitions::unitRange, field.defaultValue,
                           Automatable::no);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree, const juce::String& pointId)
    {
        for (size_t field = 0; field < values.size(); ++field)
            values[field] = { tree, pointId + pointFields[field].suffix };
    }

    bool isActive() const noexcept { return values[PointField::active].isOn(); }

    // Does not look at the active flag; callers that want active points only must ask isActive()
    // first.
    BezierGraph::Node load() const noexcept
    {
        return { values[PointField::x].get(), values[PointField::y].get(), values[PointField::bend].get() };
    }

private:
    // Filled in the order of pointFields and indexed by PointField, so the two must stay in step.
    std::array<ParameterValue, pointFields.size()> values;
};
} // namespace Corvanta
