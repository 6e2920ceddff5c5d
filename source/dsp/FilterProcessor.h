#pragma once

#include "dsp/InletFLTRProcessor.h"
#include "dsp/InletProcessor.h"

namespace Corvanta
{
/** The filter inlet. */
class FilterProcessor : public InletProcessor
{
public:
    FilterProcessor();

    void prepare (const juce::AudioProcessorValueTreeState&, const juce::dsp::ProcessSpec&);

    /** Call once a block, before process(). */
    void updateParameters (SharedProcessorState&) noexcept;
    void process (const StereoBlock&) noexcept;

private:
    InletFLTRProcessor dsp;
};
} // namespace Corvanta
