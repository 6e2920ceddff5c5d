/*
 * Adds up to two shaped, scaled modulation sources to a knob's value. prepare() must come first,
 * since it connects the parameters and sets the ramp lengths. After that, updateModulation() sets
 * the targets once a block and nextModulatedValue() moves every ramp one step towards them.
 */
#include "modulation/BindableSliderProcessor.h"

namespace Corvanta
{
void BindableSliderProcessor::addParameters (ParameterList& list, const juce::String& displayName, float defaultValue,
                                             NamePrefix prefixNames) const
{
    const auto prefix = prefixNames == NamePrefix::owner ? namePrefix() : juce::String();
    const std::array amountNames { ParameterNames::leftAmountName (ids.amountSuffixes[leftSlot]),
                                   ParameterNames::rightAmountName (ids.amountSuffixes[rightSlot]) };

    list.addFloat (ids.value(), prefix + ParameterNames::controlName (displayName), unitRange, defaultValue,
                   Automatable::yes);

    for (size_t slot = 0; slot < numSlots; ++slot)
        list.addFloat (ids.amount (slot), prefix + amountNames[slot], unitRange, 0.5f, Automatable::no);

    addSlotParameters (list, prefix);
}

void BindableSliderProcessor::prepare (const juce::AudioProcessorValueTreeState& tree)
{
    const auto start = [] (auto& follower, float value)
    {
        // reset() sets the ramp's length, and setting current and target together leaves it at
        // rest, so the knob does not glide in from an old value.
        follower.reset (smootherSteps);
        follower.setCurrentAndTargetValue (value);
    };

    valueParameter = { tree, ids.value() };
    start (valueFollower, clampToUnit (valueParameter.get()));

    for (size_t i = 0; i < numSlots; ++i)
    {
        auto& slot = slots[i];
        slot.amountParameter = { tree, ids.amount (i) };
        slot.sourceParameter = { tree, ids.source (i) };
        slot.sourceIndex = slot.sourceParameter.getInt();
        // Both start at zero, so a source that is already bound fades in.
        start (slot.amountFollower, 0.0f);
        start (slot.modulationFollower, 0.0f);
        responseCurves[i].prepare (tree);
    }
}

void BindableSliderProcessor::updateModulation (const SharedProcessorState& state) noexcept
{
    // Asked once, outside the loop, because each call counts as a block; both slots then rebind
    // together.
    const auto rebind = refresh.isDue();
    valueFollower.setTargetValue (clampToUnit (valueParameter.get()));

    for (size_t i = 0; i < numSlots; ++i)
    {
        auto& slot = slots[i];
        responseCurves[i].refreshPoints();

        if (rebind)
            slot.sourceIndex = slot.sourceParameter.getInt();

        if (! juce::isPositiveAndBelow (slot.sourceIndex, numSources))
        {
            // The amount keeps its old target here, so a source that is unbound fades out instead
            // of cutting off.
            slot.modulationFollower.setTargetValue (0.0f);
            continue;
        }

        slot.amountFollower.setTargetValue (amountRange.convertFrom0to1 (clampToUnit (slot.amountParameter.get())));
        slot.modulationFollower.setTargetValue (shapedSource (i, state));
    }
}

float BindableSliderProcessor::shapedSource (size_t slot, const SharedProcessorState& state) noexcept
{
    const auto sourceIndex = slots[slot].sourceIndex;
    // The curve works on the source's value as published; only the shaped result is made bipolar.
    const auto shaped = responseCurves[slot].shape (state.sourceValue (sourceIndex));
    return state.isBipolarSource (sourceIndex) ? SharedProcessorState::bipolarHalf (shaped) : shaped;
}

float BindableSliderProcessor::nextModulatedValue() noexcept
{
    const auto contribution = [] (Slot& slot)
    { return juce::jlimit (-1.0f, 1.0f, slot.modulationFollower.getNextValue()) * slot.amountFollower.getNextValue(); };

    // A modulation of 0.5 at an amount of 0.4 adds 0.2, so a knob at 0.6 gives 0.8, and one at 0.9
    // reaches 1.1 and is clamped to 1. Unbound slots step their ramps too, which lets their
    // fade-out finish.
    const auto modulation = contribution (slots[rightSlot]) + contribution (slots[leftSlot]);
    return clampToUnit (modulation + valueFollower.getNextValue());
}
} // namespace Corvanta
