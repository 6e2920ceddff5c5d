#pragma once

#include "dsp/FilterEngine.h"

namespace Corvanta
{
/** Two or three responses in series, placed at and around the cutoff. */
class MultimodeFilterEngine : public FilterEngine<6>
{
public:
    void prepare (const juce::dsp::ProcessSpec&) noexcept;
    void updateCoefficients() noexcept;

private:
    /** A low-pass above the cutoff, the middle response at it and a high-pass below it: once for each Q. */
    void setTriples (SectionDesign::Response middle, float gainFactor, float spread,
                     std::initializer_list<float> qs) noexcept;
};
} // namespace Corvanta
