/*
 * Keeps four filter engines side by side and forwards a call to the one whose range of flat
 * indices holds the type. Controls go to all four, while the type, the coefficients and the audio
 * go to the selected one. The calls run in that order: setControls(), setType(),
 * updateSelectedEngine(), then processSelectedType(). The engines are reached through generic
 * lambdas, so they need matching member names but no virtual functions.
 */
#pragma once

#include "dsp/ClassicFilterEngine.h"
#include "dsp/EqualizerFilterEngine.h"
#include "dsp/FormantFilterEngine.h"
#include "dsp/MultimodeFilterEngine.h"

namespace Corvanta
{
/** The filter inlet's four engines. The inlet has one set, and the response viewer another. */
class FilterEngines : private InletFLTRDefinitions
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        forEach ([&spec] (auto& engine) { engine.prepare (spec); });
    }

    void setControls (float cutoffHertz, float morphPosition, float resonance, float extra) noexcept
    {
        forEach (
            [&] (auto& engine)
            {
                engine.cutoff = cutoffHertz;
                engine.resonance = clampToUnit (resonance);
                engine.extra = clampToUnit (extra);
            });

        // This has to follow the loop, which has just written hertz into every engine. The formant
        // engine uses its cutoff as a blend between two vowels, where a value such as 1000 would
        // lie far outside 0 to 1.
        formantEngine.cutoff = morphPosition;
    }

    /** Calls the function with the engine whose family holds the type, if there is one. */
    template <typename Function>
    void withEngineFor (int type, Function&& function)
    {
        // A negative type, such as the initial -1, or one from numTypes upwards ends here, and the
        // function is not called.
        if (! juce::isPositiveAndBelow (type, numTypes))
            return;

        // The tests rely on the families following one another in ascending order, each branch
        // taking what the ones before it left.
        if (type < firstEqualizer)
            function (classicEngine);
        else if (type < firstMultimode)
            function (equalizerEngine);
        else if (type < firstFormant)
            function (multimodeEngine);
        else
            function (formantEngine);
    }

    // The other engines keep the type they had last.
    void setType (int type) noexcept
    {
        withEngineFor (type, [type] (auto& engine) { engine.type = type; });
    }

    // Engines that are not selected keep older coefficients, so call this after a change of type
    // and before processing.
    void updateSelectedEngine (int type) noexcept
    {
        withEngineFor (type, [] (auto& engine) { engine.updateCoefficients(); });
    }

    void processSelectedType (const StereoBlock& block, int type) noexcept
    {
        withEngineFor (type, [&block] (auto& engine) { engine.process (block); });
    }

private:
    template <typename Function>
    void forEach (Function&& function)
    {
        function (classicEngine);
        function (equalizerEngine);
        function (multimodeEngine);
        function (formantEngine);
    }

    ClassicFilterEngine classicEngine;
    EqualizerFilterEngine equalizerEngine;
    MultimodeFilterEngine multimodeEngine;
    FormantFilterEngine formantEngine;
};
} // namespace Corvanta
