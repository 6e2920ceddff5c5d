#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace Corvanta::Host
{
/** A writer of 32-bit float WAV data into the stream, which it takes over. */
std::unique_ptr<juce::AudioFormatWriter> createWaveWriter (std::unique_ptr<juce::OutputStream> stream,
                                                           double sampleRate, int numChannels);
} // namespace Corvanta::Host
