#pragma once

#include "dsp/ButterworthCascade.h"

namespace Corvanta
{
/** Two shelves, a peak and a notch, and the three brick walls of its cascade. */
class EqualizerFilterEngine : public FilterEngine<1>
{
public:
    void prepare (const juce::dsp::ProcessSpec&) noexcept;
    void updateCoefficients() noexcept;
    void process (const StereoBlock&) noexcept;
    float getMagnitudeDb (double hertz) const noexcept;

private:
    bool usesCascade() const noexcept { return type >= butterworthLp48 && type <= butterworthBp48; }

    ButterworthCascade cascade;
};
} // namespace Corvanta
