#pragma once

#include "dsp/DelayEngine.h"

namespace Corvanta
{
/** The twelve comb filters. */
class CombEngine : public DelayEngine
{
public:
    struct Variant
    {
        Polarity polarity;
        bool elongated, wide;
        OutputFilter filter;
    };

    CombEngine() : DelayEngine (0.5f) {}

    /** Takes a flat index of the comb family. Call it before process() and getVariant(). */
    void setType (int newType) noexcept;
    const Variant& getVariant() const noexcept;

    void process (const StereoBlock&) noexcept;

private:
    float getTargetDelay() const noexcept;
};
} // namespace Corvanta
