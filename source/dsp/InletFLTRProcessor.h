#pragma once

#include "dsp/FilterEngines.h"
#include "dsp/InletKnobs.h"

namespace Corvanta
{
/** Runs the filter engines in sub-blocks, with the cutoff and the resonance gliding from one to the next.

    The glide takes eight steps, and every call here takes at least one, so the number of calls is part of the sound.
*/
class InletFLTRProcessor : private InletDefinitions
{
public:
    void prepare (const juce::dsp::ProcessSpec&, const KnobValues&, int type);

    /** Call once a block, before process(). */
    void update (const KnobValues&, int type) noexcept;
    void process (const StereoBlock&, const KnobValues&, int type) noexcept;

private:
    static constexpr size_t numSubBlocks = 8;

    void updateParameters (const KnobValues&) noexcept;

    FilterEngines engines;
    juce::SmoothedValue<float> cutoffSmoother, resonanceSmoother;
};
} // namespace Corvanta
