#pragma once

#include "dsp/FilterEngine.h"

namespace Corvanta
{
/** Morphs between two vowels, each made of three boosts and a cut. Its cutoff is the morph position. */
class FormantFilterEngine : public FilterEngine<4>
{
public:
    FormantFilterEngine() { cutoff = 0.0f; }

    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** Each call moves the morph one of the two steps towards a new position. */
    void updateCoefficients() noexcept;

private:
    juce::SmoothedValue<float> morphSmoother;
};
} // namespace Corvanta
