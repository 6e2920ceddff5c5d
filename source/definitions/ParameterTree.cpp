#include "definitions/ParameterTree.h"

#include "definitions/UntrustedText.h"

namespace Corvanta
{
static constexpr auto stateType = "valuetree";

namespace
{
/** While it lives, the framework does not hear of changes to the state.

    At every change of a parameter's node, the framework sets the parameter from the node, and tells the host where
    the two differ. Where we write a parameter's value into its node, the audio thread may since have given it a newer
    one, which the framework would then take back. So it does not listen meanwhile, as it does not while it writes the
    nodes itself. Nor, while we write some other property of a node, does it set the parameter from a node that may
    lag behind it. */
class UnheardByFramework
{
public:
    // The framework listens through a private base, which only a cast of this kind may name.
    explicit UnheardByFramework (juce::AudioProcessorValueTreeState& tree)
        : state (tree.state),
          framework ((juce::ValueTree::Listener*) &tree)
    {
        state.removeListener (framework);
    }

    ~UnheardByFramework() { state.addListener (framework); }

private:
    juce::ValueTree& state;
    juce::ValueTree::Listener* const framework;

    JUCE_DECLARE_NON_COPYABLE (UnheardByFramework)
};

// Sets a parameter's node to the parameter's value, where the two differ.
void writeValue (juce::ValueTree& node, const std::atomic<float>& value, juce::UndoManager* history)
{
    if (const auto current = value.load();
        ! juce::approximatelyEqual (current, (float) node[ParameterTree::valueProperty]))
        node.setProperty (ParameterTree::valueProperty, current, history);
}
} // namespace

ParameterTree::ParameterTree (juce::AudioProcessor& owner, juce::UndoManager& history, ParameterLayout layout)
    : AudioProcessorValueTreeState (owner, &history, stateType, std::move (layout))
{
    for (auto* parameter : processor.getParameters())
        parameter->addListener (this);

    state.addListener (&transactionStarter);
    historyTimer.startTimer (500);
}

ParameterTree::~ParameterTree()
{
    state.removeListener (&transactionStarter);

    for (auto* parameter : processor.getParameters())
        parameter->removeListener (this);
}

void ParameterTree::parameterValueChanged (int, float)
{
    editsPending.store (true, std::memory_order_relaxed);

    // A host may keep no track of a parameter that it cannot automate, as most of what the editor sets is.
    if (userEditBegun.load (std::memory_order_relaxed) && juce::MessageManager::existsAndIsCurrentThread())
    {
        userEditBegun = false;
        tellHostOfLastingChange();
    }
}

void ParameterTree::parameterGestureChanged (int, bool gestureIsStarting)
{
    if (gestureIsStarting)
        requestNewTransaction();
    else
        userEditBegun = false;
}

void ParameterTree::requestNewTransaction()
{
    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        writePendingEdits();
        userEditBegun = true;
    }

    transactionRequested = true;
}

// The edits reach the history as the state takes them in, into the transaction that was requested for them, or into
// the one that a change without undo has begun in the meantime. Whatever has taken in part of them, the rest are
// written now, so that they go there too and not into the next gesture's transaction. This runs inside a parameter's
// callback, where waiting for a lock could deadlock with a restore, which holds the locks while it notifies the
// parameters; so it only tries ours, and writes the nodes itself in place of the framework, whose lock it would have
// to wait for. No save or restore can run meanwhile, and the framework, finding its nodes up to date, writes them no
// more. A save or restore that holds the lock writes the edits itself, unless they came just after.
void ParameterTree::writePendingEdits()
{
    if (! editsPending.load (std::memory_order_relaxed))
        return;

    if (const juce::ScopedTryLock lock (stateLock); lock.isLocked())
        writeValuesIntoState (undoManager);
}

// Runs at every change of the state, just before the history, if the change is one for it, sorts it into a transaction.
void ParameterTree::TransactionStarter::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    if (owner.transactionRequested.exchange (false))
        owner.undoManager->beginNewTransaction();
}

std::unique_ptr<juce::XmlElement> ParameterTree::toXml()
{
    return withState ([this] (auto&) { return copyState(); }).createXml();
}

bool ParameterTree::restoreFromXml (const juce::String& text)
{
    userEditBegun = false;
    const auto xml = UntrustedText::parseXml (text);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateType))
        return false;

    auto root = juce::ValueTree::fromXml (*xml);
    completeWithDefaults (root);

    withState ([&] (auto&) { replaceState (root); });
    sendChangeMessage();
    return true;
}

// The framework would pass a NaN on to the parameter, and would leave the nodes that it adds without a value.
void ParameterTree::completeWithDefaults (juce::ValueTree& root) const
{
    const auto setDefault = [] (juce::ValueTree& node, const juce::RangedAudioParameter& parameter)
    { node.setProperty (valueProperty, parameter.convertFrom0to1 (parameter.getDefaultValue()), nullptr); };

    const auto& all = processor.getParameters();
    std::vector<bool> present ((size_t) all.size());

    for (auto node : root)
    {
        if (const auto* parameter = getParameter (node[idProperty].toString()))
        {
            present[(size_t) parameter->getParameterIndex()] = true;

            if (! node.hasProperty (valueProperty) || std::isnan ((double) node[valueProperty]))
                setDefault (node, *parameter);
        }
    }

    std::map<juce::String, const juce::RangedAudioParameter*> missing;

    for (const auto* parameter : all)
        if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
            if (! present[(size_t) ranged->getParameterIndex()])
                missing.emplace (ranged->paramID, ranged);

    for (const auto& [id, parameter] : missing)
    {
        juce::ValueTree node (nodeType, { { idProperty, id } });
        setDefault (node, *parameter);
        root.appendChild (node, nullptr);
    }
}

void ParameterTree::setRootProperty (const juce::Identifier& name, const juce::var& value)
{
    withState ([&] (auto& root) { root.setProperty (name, value, nullptr); });
}

void ParameterTree::setNodeProperty (juce::ValueTree node, const juce::Identifier& name, const juce::var& value)
{
    const juce::ScopedLock lock (stateLock);
    const UnheardByFramework unheard (*this);
    node.setProperty (name, value, nullptr);
}

void ParameterTree::tellHostOfLastingChange()
{
    processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withNonParameterStateChanged (true));
}

void ParameterTree::undo()
{
    withLatestHistory (
        [this] (juce::UndoManager& history)
        {
            userEditBegun = true;
            history.undo();
            userEditBegun = false;
        });
}

void ParameterTree::beginSeparateEdit()
{
    withLatestHistory ([] (juce::UndoManager& history) { history.beginNewTransaction(); });
}

void ParameterTree::cancelEdit()
{
    withLatestHistory ([] (juce::UndoManager& history) { history.undoCurrentTransactionOnly(); });
}

void ParameterTree::withLatestHistory (const std::function<void (juce::UndoManager&)>& change)
{
    const juce::ScopedLock lock (stateLock);

    // Edits reach the history on a timer; copying the state is the only way to bring them in now.
    copyState();
    change (*undoManager);
}

// Automation is recorded like any edit but never ends its transaction, and only ended ones are ever dropped.
void ParameterTree::endOverlongTransaction()
{
    constexpr int maxActions = 1000;
    const juce::ScopedLock lock (stateLock);

    if (undoManager->getNumActionsInCurrentTransaction() > maxActions)
        undoManager->beginNewTransaction();
}

void ParameterTree::commitWithoutUndo()
{
    userEditBegun = false;
    const juce::ScopedLock lock (stateLock);
    writeValuesIntoState (nullptr);
}

// Looking up a node's parameter by its id takes most of the time, so each node's value is kept for as long as the
// state holds that node.
void ParameterTree::writeValuesIntoState (juce::UndoManager* history)
{
    // An edit that comes from now on may be missed by this pass, and is pending again.
    editsPending.store (false, std::memory_order_relaxed);
    const UnheardByFramework unheard (*this);
    nodeValues.resize ((size_t) state.getNumChildren());

    for (int i = 0; i < state.getNumChildren(); ++i)
    {
        auto& [node, raw] = nodeValues[(size_t) i];

        if (node != state.getChild (i))
        {
            node = state.getChild (i);
            raw = getRawParameterValue (node[idProperty].toString());
        }

        if (raw != nullptr)
            writeValue (node, *raw, history);
    }
}

} // namespace Corvanta
