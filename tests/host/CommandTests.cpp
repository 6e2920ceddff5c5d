/*
 * Runs the command-line host inside the test process and judges it by its exit code, its error
 * text and the files it leaves in the test's home folder. The fixture writes a noise file before
 * each test, and the tests then pass whole command lines to run(). Rendered files are compared
 * with a Rig set up by hand or measured for how far their level swings. The last test stands apart
 * from the fixture: it runs the real CMake install step against the home folder, twice.
 */
#include "host/Commands.h"
#include "support/WaveFiles.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
struct Command : testing::Test
{
    // Members are initialised before this body runs, so the noise is ready although it is declared
    // further down.
    Command() { writeWave (homeFile ("in.wav"), input, 1); }

    /** "~/" in an argument stands for the test's home folder. */
    int run (const juce::String& line)
    {
        // Emptied for each run, so that a test which runs several lines sees only the latest
        // complaint. The output stream keeps growing.
        errors = {};
        // Splits at every space and ignores quotes, so no argument may contain one. An empty line
        // gives no arguments at all.
        return Host::runCommand (juce::StringArray::fromTokens (line, false), output, errors);
    }

    const Audio input = noise (0.25f, 96000);
    std::ostringstream output, errors;
};
} // namespace

TEST_F (Command, RendersWhatTheHostedPlugInPlays)
{
    Rig expected ({ { filterType, 3 }, { cutoffSource, 0 }, { cutoffAmount, 0.25 } });
    expected.drawCurve ("G_0", { { 0, 1, 0.5f }, { 1, 0, 0.5f } });
    // Saved before the volume and the tempo are set below, so the command can learn those two only
    // from --set and --tempo.
    const auto state = expected.getState();
    homeFile ("state").replaceWithData (state.getData(), state.getSize());

    ASSERT_EQ (run ("render ~/in.wav ~/out.wav --set A.HDR.VLM=-6 --state ~/state --tempo 90"), 0) << errors.str();

    auto stereo = input;
    // The second channel becomes a copy of the first, which is what the expected render is fed.
    stereo.copyFrom (1, 0, input, 0, 0, input.getNumSamples());
    expected.setParameter (masterVolume, -6);
    expected.transport.bpm = 90.0;
    expected.prepare (48000.0);
    EXPECT_TRUE (readWave (homeFile ("out.wav")) == expected.render (stereo, 1024));
}

TEST_F (Command, TheExamplePresetSweepsTheFilter)
{
    // The preset's own name has a space in it and would be split into two arguments.
    resourceFile ("presets/Examples/Slow Sweep.vrl").copyFileTo (homeFile ("sweep.vrl"));

    ASSERT_EQ (run ("render ~/in.wav ~/swept.wav --preset ~/sweep.vrl"), 0);
    ASSERT_EQ (run ("render ~/in.wav ~/still.wav"), 0);
    EXPECT_GT (levelSwingDb (readWave (homeFile ("swept.wav"))), 6.0f);
    EXPECT_LT (levelSwingDb (readWave (homeFile ("still.wav"))), 2.0f);
}

TEST_F (Command, AMistakeGetsOneLineAndTouchesNoFile)
{
    // Serves twice: as the output that must survive, and as an input that is no WAV file.
    homeFile ("out.wav").replaceWithText ("precious");

    // Their headers still claim all two seconds.
    juce::MemoryBlock wave;
    homeFile ("in.wav").loadFileAsData (wave);
    homeFile ("cut.wav").replaceWithData (wave.getData(), 1000);
    homeFile ("short.wav").replaceWithData (wave.getData(), wave.getSize() - 1);
    // Counted after the damaged copies are made, so any further file is one that a failed command
    // left behind.
    const auto numFiles = homeFile ({}).getNumberOfChildFiles (juce::File::findFiles);

    // The first entry has to spell out std::pair, as the braces after it take their type from it.
    for (const auto& [line, complaint] : {
             std::pair ("", "--help"),
             { "render ~/in.wav", "2 file names" },
             { "render ~/missing.wav ~/out.wav", "missing.wav" },
             { "render ~/out.wav ~/out.wav", "cannot read a WAV" },
             { "render ~/cut.wav ~/out.wav", "cut.wav is damaged" },
             { "render ~/short.wav ~/out.wav", "short.wav is damaged" },
             { "render ~/in.wav ~/missing/out.wav", "cannot write" },
             { "render ~/in.wav ~/out.wav --loud", "unknown option" },
             { "render ~/in.wav ~/out.wav --tempo", "needs a value" },
             { "render ~/in.wav ~/out.wav --tempo 0", "from 1 to" },
             { "render ~/in.wav ~/out.wav --set volume=1", "unknown parameter" },
             { "render ~/in.wav ~/out.wav --set A.HDR.VLM=nan", "not a number" },
             { "render ~/in.wav ~/out.wav --set A.HDR.VLM=25", "from -64 to 24" },
             { "render ~/in.wav ~/out.wav --preset ~/in.wav", "preset" },
             { "render ~/in.wav ~/out.wav --state ~/missing", "state" },
             { "edit --state ~/out.wav", "state" },
             { "edit --state ~/missing/state", "cannot write" },
         })
    {
        EXPECT_NE (run (line), 0) << line;
        EXPECT_NE (errors.str().find (complaint), std::string::npos) << errors.str();
        EXPECT_EQ (std::ranges::count (errors.str(), '\n'), 1) << line;
        EXPECT_EQ (homeFile ("out.wav").loadFileAsString(), "precious");
        EXPECT_EQ (homeFile ({}).getNumberOfChildFiles (juce::File::findFiles), numFiles);
    }
}

TEST_F (Command, TakesAScreenshot)
{
    ASSERT_EQ (run ("edit --screenshot ~/editor.png"), 0) << errors.str();

    const auto picture = juce::ImageFileFormat::loadFrom (homeFile ("editor.png"));
    // A picture that failed to load has empty bounds, so the test stops here before it reads a
    // pixel.
    ASSERT_EQ (picture.getBounds().toString(), "0 0 735 454");
    EXPECT_EQ (picture.getPixelAt (400, 5), juce::Colour (0xff2a2a2e));
}

TEST (Install, NeverReplacesAFileThatTheUserChanged)
{
    const auto install = [] { return std::system (QUORL_CMAKE " --install '" QUORL_BUILD_DIR "'"); };
    const auto images = homeFile ("Papers/Varlo/Quorl/Skin/images");
    const auto title = images.getChildFile ("TheQuorlUI_Title.png"),
               footer = images.getChildFile ("TheQuorlUI_Footer.png");

    homeFile ("Papers").createDirectory();
    homeFile (".config/user-dirs.dirs").create();
    // Moves the documents folder to a name that is not the usual one, so both the install step and
    // the preset manager have to look it up.
    homeFile (".config/user-dirs.dirs").replaceWithText ("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", false, false, "\n");

    ASSERT_EQ (install(), 0);
    EXPECT_TRUE (homeFile (".vst3/Quorl.vst3/Contents").isDirectory());
    EXPECT_TRUE (Rig().getProcessor().getPresetManager().getFactoryPresetNames().contains ("Slow Sweep"));

    // One file is changed and one is missing, so the second install has to tell them apart: keep
    // the first, put back the second.
    title.replaceWithText ("mine");
    footer.deleteFile();
    ASSERT_EQ (install(), 0);
    EXPECT_EQ (title.loadFileAsString(), "mine");
    EXPECT_TRUE (footer.hasIdenticalContentTo (resourceFile ("skin/TheQuorlUI_Footer.png")));
}
