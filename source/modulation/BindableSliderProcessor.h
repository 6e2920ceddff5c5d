#pragma once

#include "definitions/SharedProcessorState.h"
#include "modulation/BindableProcessor.h"

namespace Corvanta
{
/** Turns a knob's value and the sources bound to its two slots into one value from 0 to 1.

    Any number of these may read the same parameters, each on a thread of its own.
*/
class BindableSliderProcessor : private BindableProcessor
{
public:
    enum class NamePrefix
    {
        none,
        owner
    };

    explicit BindableSliderProcessor (BindableIds controlIds) : BindableProcessor (std::move (controlIds)) {}

    void addParameters (ParameterList&, const juce::String& displayName, float defaultValue, NamePrefix) const;
    void prepare (const juce::AudioProcessorValueTreeState&);

    /** Call once a block. A new binding or curve is taken up within 17 calls. */
    void updateModulation (const SharedProcessorState&) noexcept;

    float nextModulatedValue() noexcept;

private:
    struct Slot
    {
        ParameterValue amountParameter, sourceParameter;
        juce::SmoothedValue<float> amountFollower, modulationFollower;
        int sourceIndex = unboundSource;
    };

    float shapedSource (size_t slot, const SharedProcessorState&) noexcept;

    ParameterValue valueParameter;
    juce::SmoothedValue<float> valueFollower;
    std::array<Slot, numSlots> slots;
    RefreshDivider refresh { 5 * refreshFactor };
};
} // namespace Corvanta
