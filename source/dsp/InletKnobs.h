#pragma once

#include "definitions/MakeArray.h"
#include "modulation/BindableSliderProcessor.h"

namespace Corvanta
{
/** The modulated positions, from 0 to 1, of an inlet's knobs. Index it with an InletKnob. */
using KnobValues = std::array<float, numInletKnobs>;

/** The six modulatable knobs of an inlet. The inlet has one set, and its response viewer another. */
class InletKnobs
{
public:
    struct Description
    {
        const char* displayName;
        float defaultValue;
    };

    using Descriptions = std::array<Description, numInletKnobs>;

    explicit InletKnobs (const InletIds& ids)
        : knobs (makeArray<numInletKnobs> ([&ids] (size_t i) { return BindableSliderProcessor (ids.knob (i)); }))
    {
    }

    void addParameters (ParameterList& list, const Descriptions& descriptions) const
    {
        for (size_t i = 0; i < numInletKnobs; ++i)
            knobs[i].addParameters (list, descriptions[i].displayName, descriptions[i].defaultValue,
                                    BindableSliderProcessor::NamePrefix::none);
    }

    void prepare (const juce::AudioProcessorValueTreeState& tree)
    {
        for (auto& knob : knobs)
            knob.prepare (tree);
    }

    void updateModulation (const SharedProcessorState& state) noexcept
    {
        for (auto& knob : knobs)
            knob.updateModulation (state);
    }

    const KnobValues& read() noexcept
    {
        std::ranges::transform (knobs, values.begin(), &BindableSliderProcessor::nextModulatedValue);
        return values;
    }

    /** What read() last returned; zeros before that. */
    const KnobValues& lastRead() const noexcept { return values; }

private:
    std::array<BindableSliderProcessor, numInletKnobs> knobs;
    KnobValues values {};
};
} // namespace Corvanta
