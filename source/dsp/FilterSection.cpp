/*
 * Designs first- and second-order filters and runs a span of them in series on stereo frames. The
 * left and right filters point to one shared coefficient object, so a single assignment retunes
 * both channels and also what getMagnitude() reports. The filter state is separate for each
 * channel and survives a redesign of the same order, which lets controls move while sound is
 * running.
 */
#include "dsp/FilterSection.h"

namespace Corvanta
{
void FilterSection::design (const SectionDesign& section, float sampleRate) noexcept
{
    using Make = juce::dsp::IIR::ArrayCoefficients<float>;
    using enum SectionDesign::Response;

    // The framework's design functions expect a frequency no higher than half the sample rate.
    const auto hertz = limitToNyquist (section.hertz, sampleRate), q = section.q, gain = section.gainFactor;

    switch (section.response)
    {
        case firstOrderLowPass: return assign (Make::makeFirstOrderLowPass (sampleRate, hertz));
        case firstOrderHighPass: return assign (Make::makeFirstOrderHighPass (sampleRate, hertz));
        case lowPass: return assign (Make::makeLowPass (sampleRate, hertz, q));
        case bandPass: return assign (Make::makeBandPass (sampleRate, hertz, q));
        case highPass: return assign (Make::makeHighPass (sampleRate, hertz, q));
        case notch: return assign (Make::makeNotch (sampleRate, hertz, q));
        case peak: return assign (Make::makePeakFilter (sampleRate, hertz, q, gain));
        case lowShelf: return assign (Make::makeLowShelf (sampleRate, hertz, q, gain));
        case highShelf: return assign (Make::makeHighShelf (sampleRate, hertz, q, gain));
    }
}

// The framework's filter allocates when its order changes, so a first-order design is padded with zeros.
void FilterSection::assign (const std::array<float, 4>& firstOrder) noexcept
{
    // The zeros stand for b2 and a2, so the response is unchanged. The order is passed as 1 all
    // the same, so that a switch to a true second-order design is noticed.
    const auto [b0, b1, a0, a1] = firstOrder;
    assign ({ b0, b1, 0.0f, a0, a1, 0.0f }, 1);
}

void FilterSection::assign (const std::array<float, 6>& secondOrder, int newOrder) noexcept
{
    *coefficients = secondOrder;

    // Going from order 1 to 2 clears both channels, while 2 to 2 keeps the state and a cutoff
    // sweep carries on from it.
    if (std::exchange (order, newOrder) != newOrder)
        reset();
}

void FilterSection::reset() noexcept
{
    left.reset();
    right.reset();
}

void FilterSection::process (std::span<FilterSection> sections, const StereoBlock& block) noexcept
{
    // A frame passes through the whole chain before the next one starts. An empty chain returns it
    // unchanged.
    processFrames (block,
                   [sections] (StereoFrame frame)
                   {
                       for (auto& section : sections)
                           frame = { section.left.processSample (frame[0]), section.right.processSample (frame[1]) };

                       return frame;
                   });

    // Sample-by-sample processing does not flush denormal values from the state, so this is done
    // once a block. Otherwise a fading tail could slow the filter down.
    for (auto& section : sections)
    {
        section.left.snapToZero();
        section.right.snapToZero();
    }
}

double FilterSection::getMagnitude (std::span<const FilterSection> sections, double hertz, double sampleRate) noexcept
{
    // Gains in series multiply, so factors of 2 and 0.5 give 1. An empty chain also gives 1, which
    // is 0 dB.
    auto magnitude = 1.0;

    for (const auto& section : sections)
        magnitude *= section.coefficients->getMagnitudeForFrequency (hertz, sampleRate);

    return magnitude;
}
} // namespace Corvanta
