#pragma once

#include "dsp/BandLimitedOscillator.h"
#include "dsp/DelayEngine.h"

namespace Corvanta
{
/** The twelve flangers. In the modulated ones a slow sine moves the delay. */
class FlangerEngine : public DelayEngine
{
public:
    struct Variant
    {
        Polarity polarity;
        bool modulated;
        OutputFilter filter;
    };

    FlangerEngine() : DelayEngine (1.0f) {}

    void prepare (const juce::dsp::ProcessSpec&);

    /** Takes a flat index of the flanger family. Call it before process() and getVariant(). */
    void setType (int newType) noexcept;
    const Variant& getVariant() const noexcept { return getVariant (type); }
    static const Variant& getVariant (int flatIndex) noexcept;

    void process (const StereoBlock&) noexcept;

    /** Sets the modulator to between 0.01 and 0.1 Hz, by the extra control. */
    void updateModulatorRate() noexcept;

    /** The positive types give up to 1 dB of level as the feedback rises. */
    float getOutputGain() const noexcept;

    BandLimitedOscillator modulator;

private:
    void processFixed (const StereoBlock&, Loop) noexcept;
    void processModulated (const StereoBlock&, Loop) noexcept;
};
} // namespace Corvanta
