#pragma once

#include "dsp/FilterEngine.h"

namespace Corvanta
{
/** Eighth-order Butterworth filters: a high-pass, a low-pass, or one after the other as a band-pass. */
class ButterworthCascade : public FilterEngine<8>
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept { prepareSections (spec); }
    void updateCoefficients() noexcept;

    /** The edges of the band-pass, in Hz. The band widens as the resonance rises. */
    static juce::Range<float> getBand (float centreHertz, float resonance) noexcept;
};
} // namespace Corvanta
