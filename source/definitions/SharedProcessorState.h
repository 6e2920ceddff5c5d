#pragma once

#include "definitions/InletDefinitions.h"
#include "definitions/InletMETADefinitions.h"

#include <juce_core/juce_core.h>

#include <atomic>

namespace Corvanta
{
/** A single value that one thread writes and another reads, with no ordering between values. */
template <typename Type>
class RelaxedAtomic
{
public:
    RelaxedAtomic() = default;
    explicit RelaxedAtomic (Type initialValue) noexcept : value (initialValue) {}

    operator Type() const noexcept { return value.load (std::memory_order_relaxed); }

    RelaxedAtomic& operator= (Type newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

private:
    static_assert (std::atomic<Type>::is_always_lock_free);
    std::atomic<Type> value {};
};

/** What the parts of the plug-in tell each other every block or every mouse move. */
struct SharedProcessorState : private InletMETADefinitions
{
    /** The current value of a graph or macro; 0 for an index that names neither. */
    float sourceValue (int sourceIndex) const noexcept
    {
        if (isGraphSource (sourceIndex))
            return clampToUnit (graphValues[(size_t) sourceIndex]);

        return isMacroSource (sourceIndex) ? (float) macroValues[(size_t) sourceIndex - numGraphs] : 0.0f;
    }

    bool isBipolarSource (int sourceIndex) const noexcept
    {
        return isGraphSource (sourceIndex) && graphBipolar[(size_t) sourceIndex];
    }

    /** Centres a value between 0 and 1 on zero. */
    static float bipolarHalf (float x) noexcept { return clampToUnit (x) - 0.5f; }

    void clearModulation() noexcept
    {
        std::ranges::fill (graphValues, 0.0f);
        std::ranges::fill (graphBipolar, false);
        std::ranges::fill (macroValues, 0.0f);
        std::ranges::fill (graphPhases, 0.0f);
        fadeRequest = fadedOut = false;
    }

    // Written by the audio thread, read by any.
    std::array<RelaxedAtomic<float>, numGraphs> graphValues, graphPhases;
    std::array<RelaxedAtomic<bool>, numGraphs> graphBipolar;
    std::array<RelaxedAtomic<float>, numMacros> macroValues;
    // The tempo when the host tells none, and before the first block.
    static constexpr double defaultBpm = 120.0;

    RelaxedAtomic<float> ppqPosition, bpm { (float) defaultBpm };
    RelaxedAtomic<bool> isPlaying;

    // Audio thread only: an inlet asks for a type switch, and the fader answers when the input is silent.
    bool fadeRequest = false, fadedOut = false;

    // Message thread only: the help bar's line.
    juce::String helpText;
    int helpType = 0;
};
} // namespace Corvanta
