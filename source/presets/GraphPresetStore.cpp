/*
 * Converts a graph's points to and from JSON text: an array of pairs, each a point's name and its
 * values in the order of pointFields. Loading checks each entry it will use before it sets a
 * parameter, so a bad file cannot leave a graph half changed. Names are stored without the graph's
 * id, which lets a preset from one graph be loaded into another.
 */
#include "presets/GraphPresetStore.h"

#include "definitions/BezierGraphDefinitions.h"
#include "definitions/ParameterIds.h"
#include "definitions/ParameterValue.h"
#include "definitions/UntrustedText.h"

namespace Corvanta
{
namespace
{
// The format has room for more points than a graph has.
constexpr size_t numEntriesWritten = 50, numEntriesRead = BezierGraph::Definitions::numGraphPoints;

struct Entry
{
    juce::String name;
    std::array<float, pointFields.size()> values {};
};

// Takes numbers in quotes, as saving writes them, and bare ones. Booleans, nulls and non-finite
// values give nothing, which makes the caller refuse the file.
std::optional<double> readNumber (const juce::var& value)
{
    if (value.isString())
        return UntrustedText::parseNumber (value.toString());

    if (value.isInt() || value.isInt64() || (value.isDouble() && std::isfinite ((double) value)))
        return (double) value;

    return {};
}

std::optional<Entry> readEntry (const juce::var& json)
{
    // size() is 0 for a var that is not an array, so these tests also catch wrong types before
    // anything is indexed. Surplus values are ignored.
    if (json.size() < 2 || ! json[0].isString() || json[1].size() < (int) pointFields.size())
        return {};

    Entry entry { json[0].toString() };

    for (size_t field = 0; field < pointFields.size(); ++field)
    {
        const auto number = readNumber (json[1][(int) field]);

        if (! number.has_value())
            return {};

        // Numbers out of range are pulled in, not refused: 1.7 becomes 1 and -0.2 becomes 0.
        entry.values[field] = (float) std::clamp (*number, 0.0, 1.0);
    }

    return entry;
}

/** Empty unless the whole file is sound. */
std::vector<Entry> readEntries (const juce::File& file)
{
    const auto json = UntrustedText::parseJsonArray (UntrustedText::readFile (file));
    std::vector<Entry> entries;

    // Too few entries refuse the file. Those beyond numEntriesRead are not examined.
    if (json.size() < (int) numEntriesRead)
        return {};

    for (int i = 0; i < (int) numEntriesRead; ++i)
    {
        const auto entry = readEntry (json[i]);

        if (! entry.has_value())
            return {};

        entries.push_back (*entry);
    }

    return entries;
}

// Asking the tree would not do: graph "G_1" followed by "0P00_" names a point of graph "G_10".
bool namesAPoint (const juce::String& entryName)
{
    return ParameterNames::pointName (entryName).isNotEmpty();
}
} // namespace

GraphPresetStore::GraphPresetStore (const juce::String& id, ParameterTree& tree)
    : PresetLibrary ("GraphPresets", "grph"),
      graphId (id),
      parameters (tree)
{
}

juce::String GraphPresetStore::saveGraphPreset (const juce::File& file)
{
    return writePreset (file, graphPresetText());
}

bool GraphPresetStore::loadGraphPresetFile (const juce::File& file)
{
    const auto entries = readEntries (file);

    if (entries.empty())
        return false;

    // Comes after the check, so a failed load starts no transaction.
    parameters.requestNewTransaction();

    // An entry whose name is not a point's is skipped without failing the load. If a name occurs
    // twice, the later entry wins.
    for (const auto& entry : entries)
        if (namesAPoint (entry.name))
            for (size_t field = 0; field < pointFields.size(); ++field)
                ParameterHandle (parameters, graphId + entry.name + pointFields[field].suffix)
                    .set (entry.values[field]);

    return true;
}

juce::String GraphPresetStore::graphPresetEntry (const juce::String& entryName) const
{
    juce::StringArray values;

    for (const auto& field : pointFields)
    {
        // Names past the graph's last point have no parameter, so the pointer is null and the
        // field's default fills the entry.
        const auto* value = parameters.getRawParameterValue (graphId + entryName + field.suffix);
        values.add (juce::var (value != nullptr ? value->load() : field.defaultValue).toString().quoted());
    }

    return " [" + entryName.quoted() + ", [" + values.joinIntoString (", ") + " ]]";
}

juce::String GraphPresetStore::graphPresetText() const
{
    juce::StringArray entries;

    // Index order matters: loading reads only the first entries, and these must be the graph's
    // real points, not the padding.
    for (size_t i = 0; i < numEntriesWritten; ++i)
        entries.add (graphPresetEntry (pointPiece (i)));

    return "[ " + entries.joinIntoString (", ") + "]";
}
} // namespace Corvanta
