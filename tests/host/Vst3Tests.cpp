/*
 * Loads the built VST3 bundle through JUCE's own plug-in host and compares it with a Rig, which
 * runs the same processor without the wrapper. The fixture finds the plug-in, creates instances of
 * it and is itself the play head that they ask for the position. The tests cover the list of
 * parameters, the way of a state from one instance to another, and the editor inside the host's
 * window.
 */
#include "support/Rig.h"
#include "support/VirtualDisplay.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
struct Vst3 : testing::Test, juce::AudioPlayHead
{
    // The instance keeps a pointer to this fixture as its play head, so it must not outlive the
    // test. A bundle that offers no plug-in, or more than one, ends the test with an exception.
    std::unique_ptr<juce::AudioPluginInstance> load()
    {
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, juce::File (QUORL_VST3).getFullPathName());

        if (found.size() != 1)
            throw std::runtime_error ("no plug-in in " QUORL_VST3);

        auto plugin = format.createInstanceFromDescription (*found[0], 48000.0, 512);
        plugin->setPlayHead (this);
        return plugin;
    }

    // Takes the audio by value and renders into that copy, so the caller's input can be used
    // again.
    static Audio render (juce::AudioProcessor& plugin, Audio audio)
    {
        juce::MidiBuffer midi;
        plugin.prepareToPlay (48000.0, 512);
        forEachBlock (audio, 512, [&] (Audio& block) { plugin.processBlock (block, midi); });
        plugin.releaseResources();
        return audio;
    }

    // Every block is told that it plays from sample 0, so time never moves on. Tempo and the other
    // optional fields stay unset.
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (true);
        position.setTimeInSamples (0);
        return position;
    }

    juce::VST3PluginFormat format;
};
} // namespace

TEST_F (Vst3, OffersTheParametersInOrderAndABypass)
{
    const auto plugin = load();
    const auto& offered = plugin->getParameters();
    Rig rig;

    EXPECT_EQ (plugin->getName(), "Quorl");
    EXPECT_EQ (plugin->getPluginDescription().manufacturerName, "Varlo");
    ASSERT_EQ (offered.size(), 4107);
    EXPECT_EQ (offered.getLast(), plugin->getBypassParameter());

    // A VST3 parameter is known by a number hashed from its text ID. Two that hash alike would be
    // one to the host, and the second insertion would fail.
    std::set<juce::String> hashedIds;

    for (const auto* own : rig.getProcessor().getParameters())
    {
        auto* hosted = plugin->getHostedParameter (own->getParameterIndex());
        ASSERT_EQ (hosted->getName (100), own->getName (100));
        ASSERT_EQ (hosted->isAutomatable(), own->isAutomatable());
        ASSERT_EQ (hosted->getDefaultValue(), own->getDefaultValue());
        ASSERT_TRUE (hashedIds.insert (hosted->getParameterID()).second);
    }
}

TEST_F (Vst3, SoundsTheSameAfterItsStateWentRound)
{
    const auto input = noise (0.5f, 32 * 512);
    const auto first = load(), second = load();
    juce::MemoryBlock state;

    // By their place in the list, these are the cutoff and the filter type of the rig below. A
    // full 1.0 is the last type, 49.
    first->getParameters()[3557]->setValueNotifyingHost (0.25f);
    first->getParameters()[4041]->setValueNotifyingHost (1.0f);
    // Changes to a hosted parameter travel with the next block, so a state saved without rendering
    // first could miss them.
    render (*first, input);
    first->getStateInformation (state);
    second->setStateInformation (state.getData(), (int) state.getSize());

    Rig expected ({ { filterCutoff, 0.25 }, { filterType, 49 } });
    expected.prepare (48000.0);
    EXPECT_TRUE (render (*second, input) == expected.render (input));

    // Bypassed, the plug-in has to pass the input on sample for sample, without delay.
    second->getBypassParameter()->setValueNotifyingHost (1.0f);
    EXPECT_TRUE (render (*second, input) == input);
}

TEST_F (Vst3, OpensItsEditorInTheHostsWindow)
{
    installSkin();
    const auto plugin = load();

    // The window goes at the end of each pass, so the second one opens on an instance whose editor
    // has been closed before.
    for (int opening = 0; opening < 2; ++opening)
    {
        Host::EditorWindow window (*plugin);
        const auto area = window.getScreenBounds();
        EXPECT_EQ (window.getEditor().getLocalBounds().toString(), "0 0 735 454");

        // The slate mark on the first title strip.
        EXPECT_TRUE (pumpUntil (
            [&] {
                return VirtualDisplay::get().readPixels ({ area.getX(), area.getY() + 6, 1, 1 })[0] == 0x6480a4;
            }));
    }

    // Closing leaves a mouse update pending in the plug-in's own copy of JUCE, which asserts if it is unloaded first.
    pump (500);
}
