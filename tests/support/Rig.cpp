/*
 * Makes test signals, runs them through the hosted plug-in block by block, and measures what comes
 * back. Rendering works in place on a stereo buffer, so input turns into output in the same
 * memory. A frequency measurement has a fixed order: settle the plug-in, render a quiet impulse,
 * scale the result, then take one frequency of it with gainDb.
 */
#include "support/Rig.h"

namespace Corvanta::Testing
{
Audio constant (float level, int numSamples)
{
    Audio audio (2, numSamples);
    juce::dsp::AudioBlock<float> (audio).fill (level);
    return audio;
}

Audio noise (float peak, int numSamples)
{
    Audio audio (2, numSamples);
    // The fixed seed makes calls with the same arguments give the same samples.
    juce::Random random (1);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, peak * (2.0f * random.nextFloat() - 1.0f));

    return audio;
}

void forEachBlock (Audio& audio, int blockSize, const std::function<void (Audio&)>& process)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // This refers to the audio's own memory, so whatever process writes lands in the audio.
        // The last block may be short: 1000 samples in blocks of 512 give 512 and 488.
        Audio block (audio.getArrayOfWritePointers(), 2, start, std::min (blockSize, audio.getNumSamples() - start));
        process (block);
    }
}

bool isFinite (const Audio& audio)
{
    // The final clip turns a NaN into its own limit, so reaching that counts as blowing up too.
    const auto isSound = [] (float sample) { return std::abs (sample) < 63.0f; };

    return std::ranges::all_of (std::span (audio.getArrayOfReadPointers(), 2), [&] (const float* samples)
                                { return std::all_of (samples, samples + audio.getNumSamples(), isSound); });
}

double gainDb (const Audio& response, double hertz, int channel)
{
    // One term of a Fourier sum: a lone sample of 1 gives magnitude 1, thus 0 dB, at any
    // frequency.
    std::complex<double> sum;

    for (int i = 0; i < response.getNumSamples(); ++i)
        sum += (double) response.getSample (channel, i)
               * std::polar (1.0, -juce::MathConstants<double>::twoPi * hertz * i / 48000.0);

    return 20.0 * std::log10 (std::abs (sum));
}

juce::MemoryBlock chunkOf (const juce::String& xml)
{
    juce::MemoryOutputStream stream;
    stream.writeInt (0x21324356);
    stream.writeInt ((int) xml.getNumBytesAsUTF8());
    // The stream adds a terminating zero that the length above leaves out.
    stream.writeString (xml);
    return stream.getMemoryBlock();
}

void pump (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool pumpUntil (const std::function<bool()>& condition)
{
    // The condition is tested before the clock, so one that already holds returns at once, without
    // pumping.
    for (const auto deadline = juce::Time::getMillisecondCounter() + 60000; ! condition(); pump (5))
        if (juce::Time::getMillisecondCounter() > deadline)
            return false;

    return true;
}

void Rig::set (const Settings& settings)
{
    for (const auto& [id, value] : settings)
        setParameter (id, value);
}

void Rig::drawCurve (const juce::String& curveId, const Nodes& nodes)
{
    for (size_t i = 0; const auto& node : nodes)
    {
        // Points past the last node keep whatever they had.
        const auto id = curveId + pointPiece (i++);
        set ({ { id + ".X", node.x }, { id + ".Y", node.y }, { id + ".ZY", node.bend }, { id + ".Act", 1.0 } });
    }
}

std::vector<float> Rig::getAllValues()
{
    std::vector<float> values;

    for (const auto* parameter : getProcessor().getParameters())
        values.push_back (parameter->getValue());

    return values;
}

Audio Rig::render (Audio audio, int blockSize)
{
    forEachBlock (audio, blockSize, [this] (Audio& block) { process (block); });
    return audio;
}

void Rig::settle()
{
    prepare (48000.0);
    // 40 blocks of 512 samples are 20480, about 0.43 seconds.
    runBlocks (40);
}

Audio Rig::impulseResponse()
{
    constexpr auto level = 0.01f;
    auto audio = constant (0.0f, 16384);
    audio.setSample (0, 0, level);
    audio.setSample (1, 0, level);

    settle();
    audio = render (audio);
    audio.applyGain (1.0f / level);
    return audio;
}
} // namespace Corvanta::Testing
