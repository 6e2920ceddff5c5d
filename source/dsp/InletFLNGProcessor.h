#pragma once

#include "dsp/CombEngine.h"
#include "dsp/FlangerEngine.h"
#include "dsp/InletKnobs.h"
#include "dsp/PhaserEngine.h"

namespace Corvanta
{
/** The comb/flanger/phaser inlet's three engines. The inlet has one set, and the response viewer another.
    An engine that is not selected keeps its state for when it runs again.
*/
class InletFLNGProcessor : private InletDefinitions, private InletFLNGRDefinitions
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        phaserEngine.prepare (spec);
        combEngine.prepare (spec);
        flangerEngine.prepare (spec);
    }

    void setControls (float cutoff, float feedback, float extra) noexcept
    {
        phaserEngine.cutoff = clampFrequency (cutoffRange.convertFrom0to1 (cutoff));
        phaserEngine.feedback = flangerEngine.feedback = feedback;
        combEngine.feedback = feedback + 0.005f;
        combEngine.cutoff = flangerEngine.cutoff = cutoff;
        combEngine.extra = flangerEngine.extra = extra;
    }

    /** Calls the function with the engine whose family holds the type, if there is one. */
    template <typename Function>
    void withEngineFor (int type, Function&& function)
    {
        if (! juce::isPositiveAndBelow (type, numTypes))
            return;

        if (type < firstComb)
            function (phaserEngine);
        else if (type < firstFlanger)
            function (combEngine);
        else
            function (flangerEngine);
    }

    void setType (int type) noexcept
    {
        withEngineFor (type, [type] (auto& engine) { engine.setType (type); });
    }

    void process (const StereoBlock& block, int type) noexcept
    {
        if (! isEmpty (block))
            withEngineFor (type, [&block] (auto& engine) { engine.process (block); });
    }

private:
    PhaserEngine phaserEngine;
    CombEngine combEngine;
    FlangerEngine flangerEngine;
};
} // namespace Corvanta
