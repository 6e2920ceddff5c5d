#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Corvanta
{
/** The parameters and the few other entries that make up the plug-in's state.

    A host may save or restore on any thread, and the framework keeps its own lock private. So the
    editor reaches the state only through withState(), and hears of a restored state as a change
    message on the message thread. Never call withState() from inside a parameter's callback.

    A save or a restore records the latest edits in the undo history, on the host's thread. So no
    one else touches the history unlocked: a gesture only asks for a new transaction, and whoever
    next changes the state starts it, under the locks that it holds. Controls therefore attach
    through ControlAttachment, which leaves the history out. Edits reach the state only at its next
    write, up to half a second later, so a gesture that begins before then first writes those of
    the last one, which would otherwise share its transaction.
*/
class ParameterTree : public juce::AudioProcessorValueTreeState,
                      public juce::ChangeBroadcaster,
                      private juce::AudioProcessorParameter::Listener
{
public:
    ParameterTree (juce::AudioProcessor&, juce::UndoManager&, ParameterLayout);
    ~ParameterTree() override;

    /** Any thread. */
    std::unique_ptr<juce::XmlElement> toXml();

    /** Any thread. Returns false, having changed nothing, unless the text is a state of this plug-in.
        Parameters that it lacks, or whose value is not a number, take their defaults. */
    bool restoreFromXml (const juce::String& text);

    /** Message thread. Calls the function with the state's root while no save or restore is under way. */
    template <typename Function>
    auto withState (Function&& function)
    {
        const juce::ScopedLock lock (stateLock);
        return function (state);
    }

    /** Message thread. Sets a property of the root, without undo. */
    void setRootProperty (const juce::Identifier& name, const juce::var& value);

    /** Message thread. Sets an extra property of a parameter's node, without undo, leaving the parameter as it is. */
    void setNodeProperty (juce::ValueTree node, const juce::Identifier& name, const juce::var& value);

    /** Any thread, and called by every parameter's gesture. The next change of the state starts a new undo
        transaction. On the message thread, edits made since the last request are written first, so that they
        keep a transaction of their own. */
    void requestNewTransaction();

    /** Message thread. Takes back the last edit. */
    void undo();

    /** Message thread. Closes the edit in progress, so that the next changes form an edit of their own. */
    void beginSeparateEdit();

    /** Message thread. Takes back the changes of the edit in progress, and leaves it out of the history. */
    void cancelEdit();

    /** Message thread. Keeps the changes made a moment ago out of the undo history. */
    void commitWithoutUndo();

    static inline const juce::Identifier nodeType { "PARAM" }, idProperty { "id" }, valueProperty { "value" };

private:
    struct TransactionStarter : juce::ValueTree::Listener
    {
        explicit TransactionStarter (ParameterTree& tree) : owner (tree) {}
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
        ParameterTree& owner;
    };

    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool gestureIsStarting) override;
    void endOverlongTransaction();
    void closeRequestedTransaction();
    void withLatestHistory (const std::function<void (juce::UndoManager&)>& change);
    void completeWithDefaults (juce::ValueTree& root) const;
    void updateNodeValue (juce::ValueTree& node) const;
    void writeValuesIntoState (juce::UndoManager* history);

    juce::CriticalSection stateLock;
    std::vector<std::pair<juce::ValueTree, const std::atomic<float>*>> nodeValues; // under stateLock
    std::atomic<bool> transactionRequested { false };
    TransactionStarter transactionStarter { *this };
    juce::TimedCallback historyTimer { [this] { endOverlongTransaction(); } };
};
} // namespace Corvanta
