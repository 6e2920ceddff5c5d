/*
 * Carries out the command line of a small plugin host. runCommand picks a command and has its
 * words and options parsed into Arguments. The render command plays a WAV file through the plugin
 * block by block and writes the result; the edit command shows the editor until it is closed and
 * can then store the state. Errors found on the way are thrown by fail(), and runCommand catches
 * them, prints the message and returns a failure code.
 */
#include "host/Commands.h"

#include "definitions/UntrustedText.h"
#include "definitions/WriteFile.h"
#include "host/RealTimeRunner.h"
#include "host/WaveWriter.h"

#include <csignal>

namespace Corvanta::Host
{
namespace
{
constexpr auto usage = R"(Usage:
  quorl-host render IN.wav OUT.wav [--tempo BPM] [--preset FILE] [--state FILE] [--set ID=VALUE]...
  quorl-host edit [--state FILE] [--screenshot FILE.png]
  quorl-host --help

render   Plays a mono or stereo file through Quorl, with the transport running, into a 32-bit float file.
           --tempo BPM       the tempo (default 120)
           --state FILE      restores a state that "edit" stored
           --preset FILE     then loads a .vrl preset
           --set ID=VALUE    then sets a parameter, in its own units, such as I1_C0_FLT.SLCT=14

edit     Opens the editor in a window, with the transport running.
           --state FILE      is restored if it exists, and stored when the window closes
           --screenshot FILE.png
                             saves a picture of the editor and closes the window
)";

// Being noreturn, it lets callers use a value right after the check that guards it.
[[noreturn]] void fail (const juce::String& message)
{
    throw std::runtime_error (message.toStdString());
}

// An absolute path is used as it is; others start from the working directory.
juce::File fileAt (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

double toNumber (const juce::String& text)
{
    const auto number = UntrustedText::parseNumber (text);

    if (! number.has_value())
        fail (text.quoted() + " is not a number");

    return *number;
}

/** What follows a command's name: plain words, and options that each take a value. */
struct Arguments
{
    Arguments (const juce::StringArray& arguments, int numWords, const juce::StringArray& knownOptions)
    {
        // From 1, as the command's name comes first. The ++i below steps onto an option's value,
        // so the value may itself begin with dashes, and --set A=1 --set B=2 collects both values
        // under --set.
        for (int i = 1; i < arguments.size(); ++i)
        {
            const auto& argument = arguments[i];

            if (! argument.startsWith ("--"))
                words.add (argument);
            else if (! knownOptions.contains (argument))
                fail ("unknown option " + argument + " (see --help)");
            else if (++i == arguments.size())
                fail (argument + " needs a value");
            else
                options[argument].add (arguments[i]);
        }

        if (words.size() != numWords)
            fail (arguments[0] + " takes " + juce::String (numWords) + " file names (see --help)");
    }

    // Where an option is repeated, its last value counts; applySettings reads --set from options
    // directly, to get them all.
    std::optional<juce::String> last (const char* option) const
    {
        const auto found = options.find (option);
        return found != options.end() ? std::optional (found->second.strings.getLast()) : std::nullopt;
    }

    juce::StringArray words;
    std::map<juce::String, juce::StringArray> options;
};

void restoreState (PluginHost& host, const juce::File& file)
{
    juce::MemoryBlock state;

    if (! file.loadFileAsData (state) || ! host.setState (state))
        fail ("cannot read a Quorl state from " + file.getFullPathName());
}

void write (const juce::File& file, const juce::MemoryBlock& data)
{
    if (! writeFile (file, data.getData(), data.getSize()))
        fail ("cannot write " + file.getFullPathName());
}

//==============================================================================
std::unique_ptr<juce::AudioFormatReader> openWave (const juce::File& file)
{
    std::unique_ptr<juce::AudioFormatReader> reader;

    // The reader takes the stream over, and true has it deleted even if it holds no WAV file.
    if (auto stream = file.createInputStream())
        reader.reset (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr)
        fail ("cannot read a WAV file from " + file.getFullPathName());

    if (reader->numChannels > InletDefinitions::numChannels)
        fail (file.getFullPathName() + " has more than two channels");

    if (reader->sampleRate < 1000.0 || reader->sampleRate > 1.0e6)
        fail (file.getFullPathName() + " has an unusable sample rate");

    // The reader plays silence for what a file cut short lacks; mapped, the file shows the samples that it holds.
    if (reader->lengthInSamples > 0)
    {
        const std::unique_ptr<juce::MemoryMappedAudioFormatReader> mapped (
            juce::WavAudioFormat().createMemoryMappedReader (file));

        // If the header promises 48000 samples and the file holds 30000, the mapped section is the
        // shorter and the file is refused. A file of no samples skips this test and gives an
        // output without audio.
        if (mapped == nullptr || ! mapped->mapEntireFile()
            || mapped->getMappedSection().getLength() < reader->lengthInSamples)
            fail (file.getFullPathName() + " is damaged: it holds less audio than its header says");
    }

    return reader;
}

// The order matters: state, then preset, then single parameters, so that each step can override
// the one before.
void applySettings (PluginHost& host, Arguments& arguments)
{
    host.transport.bpm = toNumber (arguments.last ("--tempo").value_or ("120"));

    if (host.transport.bpm < 1.0 || host.transport.bpm > 1000.0)
        fail ("--tempo takes values from 1 to 1000");

    if (const auto path = arguments.last ("--state"))
        restoreState (host, fileAt (*path));

    if (const auto path = arguments.last ("--preset"))
        if (! host.getProcessor().getPresetManager().loadPresetFile (fileAt (*path)))
            fail ("cannot read a Quorl preset from " + fileAt (*path).getFullPathName());

    // Without --set this adds an empty list and the loop does not run, which is why arguments is
    // not const.
    for (const auto& setting : arguments.options["--set"])
    {
        if (! setting.containsChar ('='))
            fail ("--set takes ID=VALUE, not " + setting.quoted());

        // Split at the first equals sign: I1_C0_FLT.SLCT=14 becomes the ID I1_C0_FLT.SLCT and the
        // number 14.
        host.setParameter (setting.upToFirstOccurrenceOf ("=", false, false),
                           toNumber (setting.fromFirstOccurrenceOf ("=", false, false)));
    }
}

/** Into memory, so that nothing reaches the disk unless all of it could be rendered. */
juce::MemoryBlock renderWave (PluginHost& host, juce::AudioFormatReader& reader)
{
    constexpr auto numChannels = InletDefinitions::numChannels;

    juce::MemoryBlock wave;
    auto writer =
        createWaveWriter (std::make_unique<juce::MemoryOutputStream> (wave, false), reader.sampleRate, numChannels);

    juce::AudioBuffer<float> block;
    host.prepare (reader.sampleRate);

    for (juce::int64 start = 0; start < reader.lengthInSamples; start += block.getNumSamples())
    {
        // The last block is shorter when the length does not divide evenly. With blocks of 512, a
        // file of 1200 samples would be processed as 512, 512 and 176.
        const auto length = (int) std::min<juce::int64> (PluginHost::initialBlockSize, reader.lengthInSamples - start);
        block.setSize (numChannels, length);

        // Fills both channels; a mono file is copied into the second.
        if (! reader.read (&block, 0, length, start, true, true))
            fail ("the input file is damaged");

        host.process (block);
        writer->writeFromAudioSampleBuffer (block, 0, length);
    }

    // Its header is complete only now.
    writer.reset();
    return wave;
}

void render (Arguments arguments)
{
    // Opened first, so that an unreadable input is reported before the host is made.
    const auto reader = openWave (fileAt (arguments.words[0]));

    PluginHost host;
    applySettings (host, arguments);
    write (fileAt (arguments.words[1]), renderWave (host, *reader));
}

//==============================================================================
std::atomic<bool> shouldClose { false };

/** Runs the message loop until the window is closed or the process is asked to end. */
void waitForClose (EditorWindow& window)
{
    // It is global, so an earlier run in the same process may have left it true.
    shouldClose = false;
    window.onClose = [] { shouldClose = true; };

    // A signal handler may do little more than set an atomic flag; the loop below looks at it
    // about every 50 ms.
    for (const auto number : { SIGINT, SIGTERM })
        std::signal (number, [] (int) { shouldClose = true; });

    // runDispatchLoopUntil returns false once JUCE has been told to quit, which ends the loop too.
    while (! shouldClose && juce::MessageManager::getInstance()->runDispatchLoopUntil (50))
    {
    }
}

void saveScreenshot (EditorWindow& window, const juce::File& file)
{
    // Long enough for the playhead to leave the edge and for the viewers to pick up the modulation.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (700);

    juce::MemoryOutputStream picture;
    juce::PNGImageFormat().writeImageToStream (window.takeScreenshot(), picture);
    write (file, picture.getMemoryBlock());
}

void edit (const Arguments& arguments)
{
    PluginHost host;
    const auto statePath = arguments.last ("--state");

    if (statePath.has_value())
    {
        const auto file = fileAt (*statePath);

        // A missing file is no error: it is made when the editor closes.
        if (file.exists())
            restoreState (host, file);

        // Said now, and not after an hour's editing.
        if (! file.getParentDirectory().isDirectory() || ! file.getParentDirectory().hasWriteAccess())
            fail ("cannot write " + file.getFullPathName());
    }

    if (juce::Desktop::getInstance().isHeadless())
        fail ("there is no display to open the editor on");

    host.prepare (48000.0);
    // Declared after the host, so that it is destroyed first and does not outlive what it runs on.
    const RealTimeRunner audioThread (host);

    if (const auto path = arguments.last ("--screenshot"))
        saveScreenshot (host.openEditor(), fileAt (*path));
    else
        waitForClose (host.openEditor());

    host.closeEditor();

    // Reached after a signal or a screenshot as well as after the window is closed.
    if (statePath.has_value())
        write (fileAt (*statePath), host.getState());
}
} // namespace

int runCommand (const juce::StringArray& arguments, std::ostream& output, std::ostream& errors)
{
    try
    {
        // Checked before any parsing, so help works next to any other arguments. With no arguments
        // at all, arguments[0] is an empty string and the last branch reports what was expected.
        if (arguments.contains ("--help") || arguments.contains ("-h"))
            output << usage;
        else if (arguments[0] == "render")
            render ({ arguments, 2, { "--tempo", "--preset", "--state", "--set" } });
        else if (arguments[0] == "edit")
            edit ({ arguments, 0, { "--state", "--screenshot" } });
        else
            fail ("expected \"render\" or \"edit\" (see --help)");

        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        errors << "quorl-host: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
} // namespace Corvanta::Host
