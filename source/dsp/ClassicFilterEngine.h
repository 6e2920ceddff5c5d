#pragma once

#include "dsp/FilterEngine.h"

namespace Corvanta
{
/** Low-, band- and high-passes: cascades of sections, a state-variable filter and a ladder. */
class ClassicFilterEngine : public FilterEngine<4>
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void updateCoefficients() noexcept;
    void process (const StereoBlock&) noexcept;

    /** The number of sections: -1 for the state-variable and ladder types, 0 outside the family. */
    int getNumStages() const noexcept;

    static bool isStateVariable (int index) noexcept { return index >= svfLp12 && index <= svfHp12; }
    static bool isLadder (int index) noexcept { return index >= ladderLp24 && index <= ladderHp24; }

private:
    void updateSections() noexcept;
    void updateStateVariable() noexcept;
    void updateLadder() noexcept;

    juce::dsp::StateVariableTPTFilter<float> stateVariable;
    juce::dsp::LadderFilter<float> ladder;
};
} // namespace Corvanta
