/*
 * Computes each sample directly from the phase: a plain waveform plus short polynomial corrections
 * within one step of its jumps and corners. getSample() copies phase, step and width into a
 * Waveform and picks the shape, and nextSample() then moves the phase on. The corrections are
 * scaled for a jump of 2 and for a slope change of 2 per cycle, so each shape multiplies them to
 * match its own edges.
 */
#include "dsp/BandLimitedOscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvanta
{
namespace
{
constexpr auto pi = std::numbers::pi, twoPi = 2.0 * pi;

double frac (double x)
{
    // A negative x would give a negative result, so the shapes add a whole cycle where they shift
    // back, as in t + 1.0 - w.
    return x - std::trunc (x);
}

double naiveTriangle (double t)
{
    // Starts at 0 and rises like a sine: 1 at t = 0.25, 0 at 0.5 and -1 at 0.75.
    const auto x = 4.0 * t;
    return x >= 3.0 ? x - 4.0 : (x > 1.0 ? 2.0 - x : x);
}

/** The waveforms at the phase t, for the step dt and the width w. */
struct Waveform
{
    double blep (double position) const { return BandLimitedOscillator::polyBlep (frac (position), dt); }
    double blamp (double position) const { return BandLimitedOscillator::polyBlamp (frac (position), dt); }

    /** A corner, and its opposite half a cycle later. */
    double cornerPair (double position) const { return blamp (position) - blamp (position + 0.5); }

    double square (double position) const
    {
        return (frac (position) < 0.5 ? 1.0 : -1.0) + blep (position) - blep (position + 0.5);
    }

    double saw (double position) const { return 2.0 * frac (position) - 1.0 - blep (position); }

    // The two levels lie 2 apart and average to zero. At w = 0.25 they are 1.5 for a quarter of
    // the cycle and -0.5 for the rest.
    double pulse() const { return (t < w ? 2.0 - 2.0 * w : -2.0 * w) + blep (t) - blep (t + 1.0 - w); }

    double variableTriangle() const
    {
        // The clamp keeps both divisors, v and 1 - v, above zero. The peak lies at t = v / 2 and
        // the trough at 1 - v / 2.
        const auto v = std::clamp (w, 0.0001, 0.9999), x = 2.0 * t;
        const auto y = x >= 2.0 - v ? (x - 2.0) / v : (x >= v ? 1.0 - (x - v) / (1.0 - v) : x / v);
        return y + dt / (v - v * v) * (blamp (t + 0.5 * v) - blamp (t + 1.0 - 0.5 * v));
    }

    double composite() const
    {
        // The two offsets always average one whole cycle, so the pair stays centred as the width
        // changes: 0.875 and 1.125 at w = 0.5. At w = 0 the squares are half a cycle apart and
        // cancel.
        const auto first = t + 0.875 + (w - 0.5) / 4.0;
        return 0.5 * (square (first) + square (first + (1.0 - w) / 2.0));
    }

    double halfRectifiedSine() const
    {
        // Subtracting 2 / pi, the mean of the half wave, leaves no constant offset.
        const auto y = (t < 0.5 ? 2.0 * std::sin (twoPi * t) : 0.0) - 2.0 / pi;
        return y + twoPi * dt * (blamp (t) + blamp (t + 0.5));
    }

    double fullRectifiedSine() const
    {
        const auto u = frac (t + 0.25);
        return 2.0 * std::sin (pi * u) - 4.0 / pi + twoPi * dt * blamp (u);
    }

    double trianglePulse() const
    {
        // Puts the peak, at u = w / 2, on t = 0.25 for every width.
        const auto u = frac (t + 0.75 + 0.5 * w);
        const auto y = (u >= w ? 0.0 : (4.0 * u >= 2.0 * w ? 4.0 - 4.0 * u / w : 4.0 * u / w)) - w;

        if (w <= 0.0)
            return y;

        return y + 2.0 * dt / w * (blamp (u + 1.0 - w) + blamp (u) - 2.0 * blamp (u + 1.0 - 0.5 * w));
    }

    /** A triangle with this share of its height cut off, scaled back to full height. */
    double trapezoid (double flatness) const
    {
        // The flatness must stay below 1. At 0.5 the triangle is doubled and clipped, so the top
        // is flat from t = 0.125 to 0.375.
        const auto gain = 1.0 / (1.0 - flatness);
        const auto corners = cornerPair (t + 0.25 - 0.25 * flatness) + cornerPair (t + 0.25 + 0.25 * flatness);
        return std::clamp (gain * naiveTriangle (t), -1.0, 1.0) + 2.0 * gain * dt * corners;
    }

    double t, dt, w;
};
} // namespace

double BandLimitedOscillator::getSample() const noexcept
{
    const Waveform wave { phase, increment, pulseWidth };

    // At a step of 0.25, the corrected stretches around two jumps half a cycle apart would meet.
    switch (increment >= 0.25 ? sine : shape)
    {
        case sine: return amplitude * std::sin (twoPi * phase);
        case cosine: return amplitude * std::cos (twoPi * phase);
        case triangle: return amplitude * wave.trapezoid (0.0);
        case square: return amplitude * wave.square (phase);
        case pulse: return amplitude * wave.pulse();
        case risingSaw: return amplitude * wave.saw (phase + 0.5);
        case fallingSaw: return amplitude * -wave.saw (phase);
        case variableTriangle: return amplitude * wave.variableTriangle();
        case composite: return getCompositeSample();
        case halfRectifiedSine: return amplitude * wave.halfRectifiedSine();
        case fullRectifiedSine: return amplitude * wave.fullRectifiedSine();
        case trianglePulse: return amplitude * wave.trianglePulse();
        case trapezoid: return amplitude * wave.trapezoid (0.5);
        case variableTrapezoid: return amplitude * wave.trapezoid (std::min (pulseWidth, 0.9999));
        default: return 0.0;
    }
}

double BandLimitedOscillator::nextSample() noexcept
{
    const auto sample = getSample();
    phase = frac (phase + increment);
    return sample;
}

double BandLimitedOscillator::getCompositeSample() const noexcept
{
    // A direct call ignores the shape and does not turn into a sine at large steps.
    return amplitude * Waveform { phase, increment, pulseWidth }.composite();
}

double BandLimitedOscillator::polyBlep (double t, double dt) noexcept
{
    // With dt = 0.1, t = 0.05 gives -0.25 and t = 0.95 gives 0.25. At a step of 0 neither branch
    // is taken, so nothing is divided by zero.
    if (t < dt)
        return -std::pow (t / dt - 1.0, 2);

    return t > 1.0 - dt ? std::pow ((t - 1.0) / dt + 1.0, 2) : 0.0;
}

double BandLimitedOscillator::polyBlamp (double t, double dt) noexcept
{
    // The integral of polyBlep() counted in steps: 1/3 at the corner, falling to 0 one step away
    // on either side.
    if (t < dt)
        return -std::pow (t / dt - 1.0, 3) / 3.0;

    return t > 1.0 - dt ? std::pow ((t - 1.0) / dt + 1.0, 3) / 3.0 : 0.0;
}
} // namespace Corvanta
