#pragma once

namespace Corvanta
{
/** An oscillator of fourteen shapes, whose jumps and corners are smoothed so that they alias little.
    From a quarter of the sample rate upwards, every shape is a sine.
*/
struct BandLimitedOscillator
{
    enum Shape
    {
        sine,
        cosine,
        triangle,
        square,
        pulse,
        risingSaw,
        fallingSaw,
        variableTriangle,
        composite,
        halfRectifiedSine,
        fullRectifiedSine,
        trianglePulse,
        trapezoid,
        variableTrapezoid
    };

    /** The sample at the current phase; 0 for an unknown shape. */
    double getSample() const noexcept;

    /** The same, and then advances the phase. */
    double nextSample() noexcept;

    /** The mean of two squares, set apart by the pulse width. */
    double getCompositeSample() const noexcept;

    /** The corrections for a jump and for a corner at t = 0, with t and the step dt in cycles. */
    static double polyBlep (double t, double dt) noexcept;
    static double polyBlamp (double t, double dt) noexcept;

    int shape = sine;
    double sampleRate = 44100.0;
    double increment = 20.0; // cycles per sample
    double amplitude = 1.0;
    double pulseWidth = 0.0;
    double phase = 0.0;
};
} // namespace Corvanta
