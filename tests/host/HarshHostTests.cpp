/*
 * Treats the plug-in as rough hosts do: audio, automation, saving and editor work overlap on
 * several threads, and instances come and go. The test's own thread is the message thread, so it
 * has to keep pumping while it waits for the others. Background repeats a job on a second thread,
 * and waitForRounds() lets a test go on only once that job has made progress. Most checks ask that
 * the audio stays finite, that parameter values end up where they should, or that undo goes back
 * exactly one gesture at a time. Objects used by a thread are declared before it, so that the
 * thread is joined first.
 */
#include "support/EditorRig.h"

#include <thread>

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
/** Does something over and over on a thread of its own. */
class Background
{
public:
    // The thread's function holds this object's address, so the object must stay where it was
    // built.
    explicit Background (std::function<void()> job)
        : thread (
            [this, work = std::move (job)] (std::stop_token stop)
            {
                // Stopping is looked at only between rounds, so a job that has begun is always
                // finished. A round is counted after its job and the short sleep.
                for (; ! stop.stop_requested(); ++rounds)
                {
                    work();
                    std::this_thread::sleep_for (std::chrono::milliseconds (2));
                }
            })
    {
    }

    /** Keeps the message loop running meanwhile. */
    void waitForRounds (int count)
    {
        // The target is fixed on entry. A round already under way counts towards it, so a count of
        // 1 may be met by a job that began before the call, and a count of 0 is met at once.
        EXPECT_TRUE (pumpUntil ([this, until = rounds + count] { return rounds >= until; })) << "stuck";
    }

private:
    // Has to come before the thread: it is then set up before the first round and outlives the
    // last, since members are destroyed in reverse and the jthread stops and joins as it goes.
    std::atomic<int> rounds { 0 };
    std::jthread thread;
};

// The rig has to be prepared already and must outlive the result. Returning the object directly
// builds it in the caller's variable, which matters as it can be neither copied nor moved. Each
// round renders 4096 samples in 16 blocks of 256.
Background playNoise (Rig& rig)
{
    return Background ([&rig, input = noise (0.5f, 4096)] { EXPECT_TRUE (isFinite (rig.render (input, 256))); });
}

std::vector<float> valuesOf (Rig& rig)
{
    std::vector<float> values;

    for (const auto* parameter : rig.getProcessor().getParameters())
        values.push_back (parameter->getValue());

    return values;
}

void randomiseAll (Rig& rig, juce::Random& random)
{
    // About one value in four is exactly 0 or 1, ends that nextFloat() would hardly ever hit.
    for (auto* parameter : rig.getProcessor().getParameters())
        parameter->setValueNotifyingHost (random.nextInt (4) == 0 ? (float) random.nextInt (2) : random.nextFloat());
}
} // namespace

TEST (HarshHost, OpensAndClosesTheEditorWhileAudioRuns)
{
    installSkin();
    Rig rig ({ { cutoffSource, 0 } });
    rig.prepare (48000.0);
    auto audio = playNoise (rig);

    for (int i = 0; i < 6; ++i)
    {
        rig.openEditor().takeScreenshot();
        // 0 rounds the first time, then 5, 10 and so on up to 25, so the editor is closed both at
        // once and after a while in use.
        audio.waitForRounds (i * 5);
        rig.closeEditor();
    }
}

// As workstations on Linux do. The controls then learn their values only after the editor is built.
TEST (HarshHost, BuildsAndDeletesTheEditorOnAThreadOfItsOwn)
{
    Rig rig ({ { filterType, 14 }, { filterCutoff, 0.25 }, { cutoffSource, 0 }, { cutoffAmount, 0.75 } });
    // Declared after the rig, as an editor has to be gone before its processor is.
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    // Runs a call on a fresh thread that holds the message manager's lock. That lock is granted
    // only while the message loop turns, so this thread pumps instead of joining straight away,
    // which would deadlock.
    const auto onHostThread = [] (const std::function<void()>& call)
    {
        std::atomic<bool> isDone { false };
        const std::jthread thread (
            [&]
            {
                const juce::MessageManagerLock lock;
                call();
                isDone = true;
            });

        ASSERT_TRUE (pumpUntil ([&] { return isDone.load(); }));
    };

    // Anything that a first opening changes is then already part of the values compared at the
    // end.
    rig.openEditor();
    rig.closeEditor();
    const auto before = rig.getAllValues();

    // Built and deleted under one lock, so the message loop gets no turn in between and whatever
    // the editor posted arrives after it is gone.
    onHostThread ([&] { delete rig.getProcessor().createEditor(); });
    onHostThread ([&] { editor.reset (rig.getProcessor().createEditor()); });
    // Gives the controls of the second editor the time to fetch their values.
    pump (100);

    EXPECT_EQ (find<juce::ComboBox> (*editor, filterType).getText(), "LDR LP 24");
    EXPECT_EQ (find<BindableSliderComponent> (*editor, filterExtra).getCaption(), "Drive");
    EXPECT_EQ (find<BindableSliderComponent> (*editor, filterCutoff).knob.getValue(), 0.25);

    onHostThread ([&] { editor.reset(); });
    EXPECT_EQ (rig.getAllValues(), before);
}

TEST (HarshHost, SetsEveryParameterAtRandomFromAnotherThread)
{
    EditorRig rig;
    rig.prepare (44100.0);
    auto audio = playNoise (rig);
    juce::Random random (4);

    // In bursts: under a sanitizer, the message loop never catches up with a steady stream.
    for (int i = 0; i < 10; ++i)
    {
        // Joined at the end of each pass, so bursts never overlap and the random generator is used
        // by one thread at a time.
        const std::jthread automation (
            [&]
            {
                for (int round = 0; round < 6; ++round)
                    randomiseAll (rig, random);
            });

        audio.waitForRounds (4);
        rig.openEditor().takeScreenshot();
    }
}

TEST (HarshHost, EndlessAutomationDoesNotGrowTheUndoHistory)
{
    Rig rig;
    juce::Random random (3);
    auto& history = *rig.getProcessor().getParameterTree().undoManager;
    std::vector<int> sizes;

    // Two transactions in place of thirty, to be at the limit soon.
    history.setMaxNumberOfStoredUnits (1, 2);

    // Each pass changes the parameters, has the save record them, and waits for a new, empty
    // transaction, so that every pass is a transaction of its own. The size is read before that
    // wait.
    for (int i = 0; i < 5; ++i)
    {
        randomiseAll (rig, random);
        rig.getState();
        sizes.push_back (history.getNumberOfUnitsTakenUpByStoredCommands());
        ASSERT_TRUE (pumpUntil ([&] { return history.getNumActionsInCurrentTransaction() == 0; }));
    }

    // If nothing were dropped, five passes would come near five times the size of the first. With
    // two transactions kept, the size levels off below three times.
    EXPECT_LT (sizes.back(), 3 * sizes.front());
}

TEST (HarshHost, SavesAndRestoresOnAnotherThreadWhileTheEditorIsUsed)
{
    Rig project ({ { cutoffSource, 1 }, { cutoffAmount, 0.25 } });
    project.drawCurve ("G_0", { { 0, 1, 0.5f }, { 0.5f, 0, 0.25f }, { 1, 1, 0.5f } });
    const auto bound = project.getState(), empty = chunkOf ("<valuetree/>");

    EditorRig rig;
    rig.prepare (48000.0);
    auto audio = playNoise (rig);

    {
        // Each round ends on the bound state and is never broken off, so that state is the last
        // one set when this block closes. The checks at the end rely on it.
        Background host (
            [&]
            {
                rig.setState (empty);
                rig.getState();
                rig.setState (bound);
            });

        for (int i = 0; i < 6; ++i)
        {
            host.waitForRounds (2);
            // Alternates between 735 x 454 and 784 x 484.
            rig.editor().setSize (735 + 49 * (i % 2), 454 + 30 * (i % 2));
            rig.editor().keyPressed (juce::KeyPress ('z', Modifiers::ctrlModifier, 0));
            // Controls are looked up anew in each pass, because the editor that held the earlier
            // ones may have been closed at the end of the last.
            find<juce::Label> (rig.get<MacroSlider> ("MR_12")).setText (juce::String (i), juce::sendNotificationSync);
            rig.mouse.click (rig.get<Envelop> ("MR_12"));

            // The second, while the first has yet to reach the state, writes it there.
            for (const auto* toggle : { "G_0BGC.SNAP", "G_0BGC.DIR" })
                rig.mouse.click (rig.get<juce::Button> (toggle));

            if (i % 3 == 2)
            {
                rig.closeEditor();
                rig.openEditor();
            }
        }

        host.waitForRounds (2);
    }

    // Lets changes still on their way to the editor arrive, in case one of them would write an old
    // value back.
    pump (200);
    EXPECT_EQ (rig.getParameter (cutoffAmount), 0.25f);
    EXPECT_EQ (rig.getParameter ("G_0P01_.X"), 0.5f);
}

// A host's save records the latest edits in the undo history, and every gesture starts a transaction there.
TEST (HarshHost, StartsGesturesWhileAnotherThreadSaves)
{
    EditorRig rig;
    // These references hold only because the editor stays open for the whole test.
    auto& knob = rig.get<BindableSliderComponent> (filterCutoff).knob;
    auto& rack = rig.get<BezierGraphMacroRackComponent>();
    auto& slot = rig.get<DropBox> (cutoffSource);
    const auto graphAt = [&rig](int i) -> auto&
    {
        return rig.get<BezierGraphComponent> ("G_" + juce::String (i % 4));
    };

    // The rack shows each graph in turn, and the drag adds a node to it or, at the next visit, moves the node back.
    const std::function<void (int)> gestures[] {
        // The four graphs are clicked at 0.1, 0.35, 0.6 and 0.85 of the rack's width. This gesture
        // has to come first, as the next one drags in the graph that it brings up.
        [&] (int i)
        {
            rig.mouse.click (rack, { (float) rack.getWidth() * (0.1f + 0.25f * (float) (i % 4)), centreOf (rack).y });

            // The editor shows the selected graph at its next frame.
            ASSERT_TRUE (pumpUntil ([&] { return graphAt (i).isShowing(); }));
        },
        [&] (int i)
        {
            // For i from 0 to 3 the drag goes from (0.3, 0.5) to (0.4, 0.3), in parts of the
            // graph's size; for 4 to 7 it goes back. With i = 8 it starts at (0.3, 0.5) again,
            // where the visit with i = 4 left the node of graph 0.
            const auto there = i / 4 % 2 == 0;
            auto& graph = graphAt (i);
            const auto graphSize = Position ((float) graph.getWidth(), (float) graph.getHeight());
            rig.mouse.drag (graph, graphSize * Position (there ? 0.3f : 0.4f, there ? 0.5f : 0.3f),
                            graphSize * Position (there ? 0.1f : -0.1f, there ? -0.2f : 0.2f));
        },
        [&] (int i) {
            rig.mouse.drag (knob, centreOf (knob), { 0, i % 2 == 0 ? -30.0f : 30.0f });
        },
        [&] (int i)
        {
            rig.mouse.carry (rig.get<Envelop> ("G_" + juce::String (i % 4)), slot);
            rig.mouse.release();
        },
    };

    {
        Background host (
            [&rig, round = 0]() mutable
            {
                // Goes through 0.25, 0.5 and 0, so every round has a new edit of its own to save.
                rig.setParameter (filterResonance, 0.25 * (++round % 3));
                rig.getState();
            });

        for (int i = 0; i < 8; ++i)
        {
            for (const auto& gesture : gestures)
            {
                gesture (i);

                // A moment idle, in which the host saves its own edit and this gesture.
                std::this_thread::sleep_for (std::chrono::milliseconds (10));
                host.waitForRounds (1);
            }
        }
    }

    // Once saved, the edits are in the history, one gesture to a transaction.
    std::vector<std::vector<float>> before;

    for (const auto& gesture : gestures)
    {
        // Records the gesture before this one, so that the next does not end up in the same
        // transaction. The values noted here are the ones that undoing the next gesture has to
        // bring back.
        rig.getState();
        before.push_back (valuesOf (rig));
        gesture (8);
        EXPECT_NE (valuesOf (rig), before.back()) << before.size();
    }

    // The save at the start records the last gesture. After that each undo is compared with the
    // newest values noted, and these are dropped in turn.
    for (rig.getState(); ! before.empty(); before.pop_back())
    {
        rig.editor().keyPressed (juce::KeyPress ('z', Modifiers::ctrlModifier, 0));
        EXPECT_EQ (valuesOf (rig), before.back()) << before.size();
    }
}

// A gesture writes the last edits into the state while the host may be automating one of them.
TEST (HarshHost, AGestureNeverSendsTheHostBackAnOlderValueOfWhatItAutomates)
{
    Rig rig;
    auto& tree = rig.getProcessor().getParameterTree();
    auto& automated = *tree.getParameter (filterCutoff);
    auto& touched = *tree.getParameter (filterResonance);

    // What the editor's thread sends; the automation's own thread is the host's.
    struct : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            // Listeners are called on the thread that makes the change, so the automation's own
            // messages do not count here, while one sent from within a gesture on this thread
            // does.
            echoes += index == watched && juce::MessageManager::existsAndIsCurrentThread() ? 1 : 0;
        }

        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        int watched = 0;
        std::atomic<int> echoes { 0 };
    } host;

    // Set before the listener is added, so no call can see it change.
    host.watched = automated.getParameterIndex();
    rig.getProcessor().addListener (&host);

    {
        std::atomic<int> rounds { 0 };
        const std::jthread automation (
            [&] (std::stop_token stop)
            {
                for (; ! stop.stop_requested(); ++rounds)
                {
                    // Climbs from 0 to 0.999 in steps of 0.001 and starts over; round 1250 gives
                    // 0.25. Each value differs from the one before it, so an older one is never
                    // the current one by chance.
                    const auto value = (float) (rounds % 1000) / 1000.0f;
                    automated.setValue (value);
                    automated.sendValueChangedMessageToListeners (value);
                }
            });

        // Without this the gestures could be over before the automation has started.
        while (rounds == 0)
            std::this_thread::yield();

        // For as long as the automation keeps going alongside.
        for (int i = 0, until = rounds + 20000; i < 1000 || rounds < until; ++i)
        {
            touched.beginChangeGesture();
            touched.endChangeGesture();
        }
    }

    // The automation has been joined by now. The processor keeps a bare pointer to the listener,
    // which is destroyed before the rig.
    rig.getProcessor().removeListener (&host);
    EXPECT_EQ (host.echoes, 0);
}

TEST (HarshHost, PreparesAgainAtOtherRatesAndBlockSizes)
{
    Rig rig;
    juce::Random random (5);

    for (const auto rate : { 192000.0, 8000.0, 96000.0, 11025.0, 44100.0 })
    {
        // Blocks of one sample, one block for the whole input, and 33, which does not divide 8192:
        // it leaves 8 samples after 248 blocks.
        for (const auto blockSize : { 1, 8192, 33, 1024 })
        {
            randomiseAll (rig, random);
            rig.getProcessor().releaseResources();
            // Sets what getSampleRate() and getBlockSize() report, which prepareToPlay() does not
            // do by itself.
            rig.getProcessor().setRateAndBufferSizeDetails (rate, blockSize);
            rig.getProcessor().prepareToPlay (rate, blockSize);
            ASSERT_TRUE (isFinite (rig.render (noise (0.5f, 8192), blockSize))) << rate << " " << blockSize;
        }
    }
}

TEST (HarshHost, DeletesOneOfTwoInstances)
{
    installSkin();
    auto first = std::make_unique<EditorRig>();
    EditorRig second;
    first->prepare (48000.0);
    second.prepare (96000.0);
    auto audio = playNoise (second);

    // The background object is a temporary, so its thread is joined at the end of this line and no
    // longer uses the first rig when that is deleted.
    playNoise (*first).waitForRounds (10);
    first->setParameter (filterType, 3);
    first.reset();

    audio.waitForRounds (10);
    second.mouse.click (second.get<juce::Button> ("FLT.DWN.BTN"));
    // The button goes one type further. Had the first rig's type 3 reached this one, the result
    // would be 4.
    EXPECT_EQ (juce::roundToInt (second.getParameter (filterType)), 12);
    EXPECT_EQ (second.openEditor().takeScreenshot().getPixelAt (0, 6), SillyColors::accent);
}
