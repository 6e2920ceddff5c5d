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
    through ControlAttachment, which leaves the history out.

    Edits reach the state only at its next write, up to half a second later, and the requested
    transaction starts at the first change of the state, with or without undo, which may come before
    them. So a gesture that begins while any edit has yet to be written writes the edits first, into
    the last gesture's transaction, which the new one's would otherwise share. These writes, like the
    framework's own, go unheard by the framework, so that a value that the host has set meanwhile is
    not set back to the one that was written.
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

    /** Message thread. Tells the host that the user has changed the state in a way that it may hear of no other way,
        so that it knows the project needs saving. */
    void tellHostOfLastingChange();

    /** Any thread, and called by every parameter's gesture. The next change of the state starts a new undo
        transaction. On the message thread, edits that have yet to reach the state are written first, into the
        transaction of the gesture that made them, and the host is told of the edit's first change. */
    void requestNewTransaction();

    /** Message thread. Takes back the last edit, and tells the host if that changed anything. */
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

    void parameterValueChanged (int, float) override;
    void parameterGestureChanged (int, bool gestureIsStarting) override;
    void endOverlongTransaction();
    void writePendingEdits();
    void withLatestHistory (const std::function<void (juce::UndoManager&)>& change);
    void completeWithDefaults (juce::ValueTree& root) const;
    void writeValuesIntoState (juce::UndoManager* history);

    juce::CriticalSection stateLock;
    std::vector<std::pair<juce::ValueTree, const std::atomic<float>*>> nodeValues; // under stateLock
    std::atomic<bool> transactionRequested { false };

    // Set at every change of a parameter, on any thread; cleared as the editor's thread writes them all into the state.
    std::atomic<bool> editsPending { false };

    // From a request on the editor's thread until that edit's first change, which the host is told of.
    std::atomic<bool> userEditBegun { false };
    TransactionStarter transactionStarter { *this };
    juce::TimedCallback historyTimer { [this] { endOverlongTransaction(); } };
};
} // namespace Corvanta
