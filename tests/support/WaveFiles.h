#pragma once

#include "host/WaveWriter.h"
#include "support/Rig.h"

namespace Corvanta::Testing
{
inline void writeWave (const juce::File& file, const Audio& audio, unsigned numChannels = 2)
{
    const auto writer = Host::createWaveWriter (file.createOutputStream(), 48000.0, (int) numChannels);
    writer->writeFromFloatArrays (audio.getArrayOfReadPointers(), (int) numChannels, audio.getNumSamples());
}

inline Audio readWave (const juce::File& file)
{
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));

    Audio audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

/** How far apart, in dB, the loudest and the quietest tenth of a second are, leaving out the first three, in
    which a new instance rises from silence. */
inline float levelSwingDb (const Audio& audio)
{
    std::vector<float> levels;

    for (int start = 3 * 4800; start + 4800 <= audio.getNumSamples(); start += 4800)
        levels.push_back (audio.getRMSLevel (0, start, 4800));

    return juce::Decibels::gainToDecibels (std::ranges::max (levels) / std::ranges::min (levels));
}
} // namespace Corvanta::Testing
