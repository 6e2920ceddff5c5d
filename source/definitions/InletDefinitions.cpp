/*
 * Defines the ranges that map a position between 0 and 1 to a real value and back. The cutoff
 * follows an exponential through its own pair of functions; the others rely on JUCE's skew, either
 * over the whole range or mirrored about its middle. They are built during static initialisation,
 * so static initialisers in other source files must not read them.
 */
#include "definitions/InletDefinitions.h"

namespace Corvanta
{
using Range = InletDefinitions::Range;

static Range makeLogarithmicRange (float start, float end)
{
    // From 100 to 10000, k is about 4.605 and position 0.5 gives 1000. The start must be above 0
    // and the end must differ from it, or the inverse divides by zero.
    const auto k = std::log (end / start);

    return { start, end, [k] (float from, float, float position) { return from * std::exp (k * position); },
             [k] (float from, float, float value) { return std::log (value / from) / k; } };
}

const Range InletDefinitions::cutoffRange = makeLogarithmicRange (minFrequency, maxFrequency);
const Range InletDefinitions::qRange { minimumQ, 2.5f, 0.0f, halfSkew, symmetricSkew };
const Range InletDefinitions::feedbackRange { 0.1f, 0.9f, 0.0f, doubleSkew, plainSkew };
const Range InletDefinitions::svfResonanceRange { minimumQ, 1.8f, 0.0f, halfSkew, symmetricSkew };
// A mirrored skew leaves the middle fixed: position 0.5 gives 3, however strong the skew is.
const Range InletDefinitions::ladderDriveRange { 1.0f, 5.0f, 0.0f, halfSkew, symmetricSkew };
const Range InletDefinitions::ladderResonanceRange { 0.0f, 0.7f, 0.0f, halfSkew, symmetricSkew };
const Range InletDefinitions::peakGainRange { 0.125f, 4.0f, 0.0f, halfSkew, plainSkew };
const Range InletDefinitions::shelfGainRange { 0.5f, 2.0f, 0.0f, halfSkew, plainSkew };
const Range InletDefinitions::unitRange { 0.0f, 1.0f, 0.0f, unitSkew, plainSkew };
const Range InletDefinitions::amountRange { -1.0f, 1.0f, 0.0f, unitSkew, symmetricSkew };
const Range InletDefinitions::panRange { -1.0f, 1.0f, 0.0f, unitSkew, symmetricSkew };
// The interval of 1 makes the legal values whole steps from the unbound index.
const Range InletDefinitions::sourceRange { unboundSource, sourceRangeEnd, 1.0f, unitSkew, plainSkew };

const Range InletDefinitions::unitHalfSkewRange { 0.0f, 1.0f, 0.0f, halfSkew, plainSkew };
// Maps just as decibelRangeB and gainRange do, but each stands alone, so a change to one does not
// reach the others.
const Range InletDefinitions::decibelRangeA { -64.0f, 0.0f, 0.0f, doubleSkew, plainSkew };
const Range InletDefinitions::decibelRangeB { -64.0f, 0.0f, 0.0f, doubleSkew, plainSkew };
// JUCE raises the position to the power of 1/5 here, so 0.5 lands about 87% of the way up.
const Range InletDefinitions::frequencySkewRange { minFrequency, maxFrequency, 0.0f, 5.0f, plainSkew };
const Range InletDefinitions::halfUnitRange { 0.0f, 0.5f, 0.0f, unitSkew, plainSkew };
const Range InletDefinitions::gainRange { -64.0f, 0.0f, 0.0f, doubleSkew, plainSkew };
const Range InletDefinitions::bipolarRange { -1.0f, 1.0f, 0.0f, unitSkew, symmetricSkew };
const Range InletDefinitions::bipolarHalfSkewRange { -1.0f, 1.0f, 0.0f, halfSkew, symmetricSkew };
} // namespace Corvanta
