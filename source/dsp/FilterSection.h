#pragma once

#include "dsp/StereoBlock.h"

#include <span>

namespace Corvanta
{
/** What a section is to do. */
struct SectionDesign
{
    enum class Response
    {
        firstOrderLowPass,
        firstOrderHighPass,
        lowPass,
        bandPass,
        highPass,
        notch,
        peak,
        lowShelf,
        highShelf
    };

    Response response;
    float hertz, q = 1.0f, gainFactor = 1.0f;
};

/** A first- or second-order section for both channels, which can be redesigned without allocating. */
class FilterSection
{
public:
    FilterSection() = default;

    /** The state carries over, unless the order changes. */
    void design (const SectionDesign&, float sampleRate) noexcept;
    void reset() noexcept;

    /** Runs the sections in series. */
    static void process (std::span<FilterSection>, const StereoBlock&) noexcept;

    /** The gain factor of the sections in series. */
    static double getMagnitude (std::span<const FilterSection>, double hertz, double sampleRate) noexcept;

private:
    using Filter = juce::dsp::IIR::Filter<float>;
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    void assign (const std::array<float, 4>& firstOrder) noexcept;
    void assign (const std::array<float, 6>& secondOrder, int newOrder = 2) noexcept;

    Coefficients::Ptr coefficients { new Coefficients (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f) };
    Filter left { coefficients }, right { coefficients };
    int order = 2;

    JUCE_DECLARE_NON_COPYABLE (FilterSection)
};
} // namespace Corvanta
