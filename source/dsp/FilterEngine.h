#pragma once

#include "definitions/InletDefinitions.h"
#include "definitions/InletFLTRDefinitions.h"
#include "dsp/FilterSection.h"

namespace Corvanta
{
/** What the four filter engines have in common: the controls, and a chain of sections.
    An owner writes the controls, calls the engine's updateCoefficients(), then process().
*/
template <size_t maxSections>
class FilterEngine : protected InletDefinitions, protected InletFLTRDefinitions
{
public:
    void process (const StereoBlock& block) noexcept { FilterSection::process (active, block); }

    float getMagnitudeDb (double hertz) const noexcept
    {
        return (float) juce::Decibels::gainToDecibels (FilterSection::getMagnitude (active, hertz, sampleRate));
    }

    float cutoff = 1000.0f;               // Hz; for the formants, a position from 0 to 1
    float resonance = 0.0f, extra = 0.0f; // from 0 to 1
    int type = -1;                        // the flat index; outside the engine's family nothing is designed

protected:
    void prepareSections (const juce::dsp::ProcessSpec& spec) noexcept
    {
        sampleRate = (float) spec.sampleRate;

        for (auto& section : sections)
            section.reset();
    }

    /** Makes these designs the chain. The other sections keep their state for when they run again. */
    void setSections (std::span<const SectionDesign> designs, size_t firstSection = 0) noexcept
    {
        active = std::span (sections).subspan (firstSection, designs.size());

        for (size_t i = 0; i < designs.size(); ++i)
            active[i].design (designs[i], sampleRate);
    }

    void setSections (std::initializer_list<SectionDesign> designs) noexcept
    {
        setSections (std::span (designs.begin(), designs.size()));
    }

    float sampleRate = 44100.0f;

private:
    std::array<FilterSection, maxSections> sections;
    std::span<FilterSection> active;
};

/** The Q factors of a pair of sections. They are these angles themselves, not a Butterworth's cosines. */
constexpr float firstPairFactor = 0.39269909f, secondPairFactor = 1.1780972f;
} // namespace Corvanta
