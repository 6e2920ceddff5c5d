/*
 * Runs the plug-in's audio path and its saved state. Each host block has its transport read once
 * and is cut into slices no longer than the prepared size, and every slice goes through the
 * transition fader, the master volume and the inlets. Modulation travels beside the audio in
 * sharedState: it is published first, then advanced, then read by the inlets. prepareToPlay() has
 * to come before any processing, since it fills the spec that the block code checks and divides
 * by.
 */
#include "processor/TemplateProcessor.h"

using namespace Corvanta;

namespace
{
constexpr auto numChannels = InletDefinitions::numChannels;

// Limits the samples in place to plus or minus clipLevel. It runs on both sides of the inlets,
// bounding what they receive and what leaves the plug-in.
void clip (const StereoBlock& block)
{
    constexpr auto limit = InletDefinitions::clipLevel;

    if (isEmpty (block))
        return;

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);
        juce::FloatVectorOperations::clip (samples, samples, -limit, limit, block.getNumSamples());
    }
}

// Creates the child if it is missing, so even a read can add an empty one. The null undo manager
// keeps this out of the undo history.
juce::ValueTree editorSizeOf (juce::ValueTree& root)
{
    return root.getOrCreateChildWithName ("lastSize", nullptr);
}
} // namespace

// lfoBank is built before parameters and gets only the address of the tree, which must not be used
// until the tree exists. createParameterLayout() runs while parameters is being built, and by then
// the three owners it asks are complete.
TemplateProcessor::TemplateProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      lfoBank (&parameters),
      parameters (*this, undoManager, createParameterLayout()),
      presets { { parameters, sharedState } }
{
}

// Hosts number the parameters in this order, and their projects depend on it.
juce::AudioProcessorValueTreeState::ParameterLayout TemplateProcessor::createParameterLayout() const
{
    constexpr int numPlaceholders = 64, placeholderVersionHint = 1;

    ParameterList list;
    macroContainer.addParameters (list);
    lfoBank.addParameters (list);
    inletRack.addParameters (list);

    // Adds dummy0 to dummy63 after the real parameters, so they take the last places in the host's
    // numbering.
    for (int i = 0; i < numPlaceholders; ++i)
    {
        const auto id = "dummy" + juce::String (i);
        list.addFloat (id, id, InletDefinitions::unitRange, 0.0f, Automatable::yes, placeholderVersionHint);
    }

    return list.release();
}

bool TemplateProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && layout.getMainInputChannelSet() == layout.getMainOutputChannelSet();
}

void TemplateProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // A size of zero or less becomes 1. A negative one would otherwise turn into a huge unsigned
    // number, and zero is what processBlock() takes to mean unprepared.
    spec = { sampleRate, (juce::uint32) std::max (1, samplesPerBlock), numChannels };

    macroContainer.prepare (parameters, spec);
    lfoBank.prepare (parameters, spec);
    transitionFader.prepare (spec);
    inletRack.prepare (parameters, spec);
    sharedState.clearModulation();
}

void TemplateProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    auto* host = getPlayHead();

    // Without a play head, or before the first prepare, the buffer is left as it came.
    if (host == nullptr || spec.maximumBlockSize == 0)
        return;

    // With fewer than two channels the buffer is widened and cleared, so the code below can count
    // on a stereo pair and works on silence.
    if (buffer.getNumChannels() < numChannels)
    {
        buffer.setSize (numChannels, buffer.getNumSamples());
        buffer.clear();
    }

    const auto song = readTransport (*host, buffer.getNumSamples());
    auto block = StereoBlock (buffer).getSubsetChannelBlock (0, numChannels);

    // The mixers hold no more than the host announced.
    for (const size_t most = spec.maximumBlockSize; block.getNumSamples() > most; block = block.getSubBlock (most))
        processStereoBlock (block.getSubBlock (0, most), song, midi);

    // Takes the remainder. With 1100 samples and an announced maximum of 512, the loop handles 512
    // twice and leaves 76; a block of exactly 512 skips the loop and comes straight here.
    processStereoBlock (block, song, midi);
}

SongPosition TemplateProcessor::readTransport (juce::AudioPlayHead& host, int numSamples)
{
    const auto position = host.getPosition().orFallback (juce::AudioPlayHead::PositionInfo());
    const auto bpm = position.getBpm().orFallback (SharedProcessorState::defaultBpm);
    const auto quarterNotes = position.getPpqPosition().orFallback (0.0);

    sharedState.isPlaying = position.getIsPlaying();
    sharedState.bpm = (float) bpm;
    sharedState.ppqPosition = (float) quarterNotes;

    // Generous, since the tempo may change within a block and some hosts round the position.
    const auto blockLength = numSamples / spec.sampleRate * bpm / 60.0;
    // At 48000 Hz and 120 bpm, 480 samples last 0.02 quarter notes, so the reach is 0.08 + 0.0625
    // = 0.1425. A stopped transport gets a reach of zero.
    const auto reach = position.getIsPlaying() ? 4.0 * blockLength + 1.0 / 16.0 : 0.0;
    // Tests against the range left by the previous block, so it must come before the range is
    // replaced. The end is exclusive: after a block at 8.0 with a reach of 0.1425, 8.02 counts as
    // playing on and a loop back to 4.0 does not. The empty range of a stopped transport contains
    // nothing.
    const auto playedOn = playingOnRange.contains (quarterNotes);
    playingOnRange = { quarterNotes, quarterNotes + reach };

    return { (float) quarterNotes, playedOn };
}

void TemplateProcessor::processStereoBlock (const StereoBlock& block, SongPosition song, const juce::MidiBuffer& midi)
{
    transitionFader.process (block);

    // Published before anything advances, so every modulation acts one block later, whatever modulates what.
    lfoBank.publish (sharedState);
    macroContainer.macroRack.process (sharedState);
    advanceModulation (song, midi);

    macroContainer.masterVolume.process (block);
    clip (block);
    inletRack.process (block);
    clip (block);
}

void TemplateProcessor::advanceModulation (SongPosition song, const juce::MidiBuffer& midi)
{
    // The order matters at the end: the inlets make their fade requests in updateParameters(), and
    // the fader then answers them. When advance() sets fadedOut, the inlets see it in the next
    // call, before the following advance() clears it.
    macroContainer.masterVolume.refreshTarget();
    macroContainer.macroRack.updateModulation (sharedState);
    lfoBank.process (song, midi, sharedState);
    inletRack.updateParameters (sharedState);
    transitionFader.advance (sharedState);
}

void TemplateProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // copyXmlToBinary() puts an eight-byte header before the text, the same one that
    // restoreState() checks.
    copyXmlToBinary (*parameters.toXml(), destination);
}

void TemplateProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    restoreState (data, (size_t) std::max (0, sizeInBytes));
}

// The framework's getXmlFromBinary() would parse the text before we could check it.
bool TemplateProcessor::restoreState (const void* data, size_t sizeInBytes)
{
    constexpr size_t headerSize = 8;
    const auto* bytes = static_cast<const char*> (data);

    // The size is tested first, so the comparison never reads past a short chunk.
    if (sizeInBytes <= headerSize || std::memcmp (bytes, "VC2!", 4) != 0)
        return false;

    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    // Besides zero, this turns away lengths above the range of int, which have become negative in
    // the cast.
    if (declaredLength <= 0)
        return false;

    // The shorter of the two lengths counts: a chunk of 100 bytes that declares 500 yields 92
    // bytes of text. The copy also supplies the terminating null that the parser needs.
    const std::string text (bytes + headerSize, std::min (sizeInBytes - headerSize, (size_t) declaredLength));

    if (! juce::CharPointer_UTF8::isValidString (text.c_str(), (int) text.size())
        || ! parameters.restoreFromXml (juce::CharPointer_UTF8 (text.c_str())))
        return false;

    // A host may prepare before it restores: the project must not start at the level of a fresh instance.
    macroContainer.masterVolume.jumpToRestoredValue (parameters);
    return true;
}

int TemplateProcessor::getSavedEditorWidth()
{
    return parameters.withState ([] (auto& root) { return (int) editorSizeOf (root).getProperty ("width", 735); });
}

int TemplateProcessor::getSavedEditorHeight()
{
    return parameters.withState ([] (auto& root) { return (int) editorSizeOf (root).getProperty ("height", 453); });
}

bool TemplateProcessor::hasSavedEditorSize()
{
    // Lets a caller tell a saved width from the default of 735, which getSavedEditorWidth()
    // returns in either case.
    return parameters.withState ([] (auto& root) { return editorSizeOf (root).hasProperty ("width"); });
}

void TemplateProcessor::saveEditorSize (int width, int height)
{
    parameters.withState (
        [=] (auto& root)
        { editorSizeOf (root).setProperty ("width", width, nullptr).setProperty ("height", height, nullptr); });
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TemplateProcessor();
}
