#pragma once

#include "definitions/BezierGraphControlsDefinitions.h"
#include "modulation/BindableSliderProcessor.h"

namespace Corvanta
{
/** Creates the playback parameters of one graph and reads them once a block. */
class BezierGraphControlsProcessor : private BezierGraphControls::Definitions
{
public:
    enum TempoMode
    {
        plain,
        dotted,
        triple
    };

    struct Values
    {
        float rate = 0.0f;
        bool oneShot = false, bipolar = false, tempoLock = false, midiRetrigger = false, retrigger = false;
        int tempoMode = plain;
    };

    explicit BezierGraphControlsProcessor (const juce::String& graphId);

    void addParameters (ParameterList&) const;
    void prepare (const juce::AudioProcessorValueTreeState&);
    void update (const SharedProcessorState&) noexcept;

    const Values& get() const noexcept { return values; }

private:
    void readValues() noexcept;

    juce::String graphId;
    BindableSliderProcessor rateControl;
    ParameterValue oneShotValue, bipolarValue, tempoLockValue, midiRetriggerValue, retriggerValue, tempoModeValue;

    /** Takes no steps, but ignores a change of the last bit, which would move the phase late in a song. */
    juce::SmoothedValue<float> rateHolder;
    Values values;
};
} // namespace Corvanta
