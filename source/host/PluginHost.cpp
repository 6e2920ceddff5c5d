/*
 * Drives one plug-in instance: prepares it, passes blocks through it, serves as its play head and
 * converts parameter values to and from the 0 to 1 range. Both process() calls end in the one with
 * MIDI, which moves the transport that getPosition() reports. prepare() comes first, because
 * process() takes the sample rate from the processor and divides by it.
 */
#include "host/PluginHost.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace Corvanta::Host
{
PluginHost::PluginHost() : processor (static_cast<TemplateProcessor*> (createPluginFilter()))
{
    processor->setPlayHead (this);
}

void PluginHost::prepare (double sampleRate)
{
    prepare (sampleRate, initialBlockSize);
}

void PluginHost::prepare (double sampleRate, int blockSize)
{
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
}

void PluginHost::process (juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer noMidi;
    process (buffer, noMidi);
}

void PluginHost::process (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const auto sampleRate = processor->getSampleRate();
    const auto numSamples = buffer.getNumSamples();

    // After preparing for 1024 samples, a block of 2048 prepares again for 2048, while smaller
    // blocks change nothing.
    if (numSamples > processor->getBlockSize())
        prepare (sampleRate, numSamples);

    if (! isBypassed)
        processor->processBlock (buffer, midi);

    // Moves on after the block, so the processor sees the position of its first sample, and does
    // so when bypassed too. At 120 bpm and 48000 Hz, 24000 samples add 0.5 * 120 / 60 = 1 quarter
    // note.
    if (transport.isPlaying)
        transport.quarterNotes += numSamples / sampleRate * transport.bpm / 60.0;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> PluginHost::getPosition() const
{
    PositionInfo position;
    position.setBpm (transport.bpm);
    position.setPpqPosition (transport.quarterNotes);
    position.setIsPlaying (transport.isPlaying);
    return position;
}

juce::RangedAudioParameter& PluginHost::findParameter (const juce::String& id) const
{
    if (auto* parameter = processor->getParameterTree().getParameter (id))
        return *parameter;

    throw std::invalid_argument ("unknown parameter " + id.quoted().toStdString());
}

void PluginHost::setParameter (const juce::String& id, double value)
{
    auto& parameter = findParameter (id);
    const auto& range = parameter.getNormalisableRange();

    // Negated as a whole so that NaN, which fails both comparisons, is turned down as well.
    if (! (value >= range.start && value <= range.end))
        throw std::invalid_argument (
            (id + " takes values from " + juce::String (range.start) + " to " + juce::String (range.end))
                .toStdString());

    parameter.setValueNotifyingHost (parameter.convertTo0to1 ((float) value));
}

float PluginHost::getParameter (const juce::String& id) const
{
    const auto& parameter = findParameter (id);
    return parameter.convertFrom0to1 (parameter.getValue());
}

juce::MemoryBlock PluginHost::getState()
{
    juce::MemoryBlock state;
    processor->getStateInformation (state);
    return state;
}

EditorWindow& PluginHost::openEditor()
{
    if (window == nullptr)
        window = std::make_unique<EditorWindow> (*processor);

    return *window;
}
} // namespace Corvanta::Host
