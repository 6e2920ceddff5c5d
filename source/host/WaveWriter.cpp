#include "host/WaveWriter.h"

namespace Corvanta::Host
{
// CMake defines QUORL_JUCE_HAS_WRITER_OPTIONS when this file compiles with it, that is, when the JUCE that was found
// offers the call that replaces the deprecated one. Both write the same file.
std::unique_ptr<juce::AudioFormatWriter> createWaveWriter (std::unique_ptr<juce::OutputStream> stream,
                                                           double sampleRate, int numChannels)
{
    juce::WavAudioFormat wav;

#if QUORL_JUCE_HAS_WRITER_OPTIONS
    // Through the base class, which declares the call whether or not the subclass repeats it.
    using Options = juce::AudioFormatWriterOptions;
    const auto options = Options()
                             .withSampleRate (sampleRate)
                             .withNumChannels (numChannels)
                             .withBitsPerSample (32)
                             .withSampleFormat (Options::SampleFormat::floatingPoint);
    return static_cast<juce::AudioFormat&> (wav).createWriterFor (stream, options);
#else
    // The writer owns the stream only once it exists.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), sampleRate, (unsigned) numChannels, 32, {}, 0));

    if (writer != nullptr)
        stream.release();

    return writer;
#endif
}
} // namespace Corvanta::Host
