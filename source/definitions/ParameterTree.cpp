#include "definitions/ParameterTree.h"

#include "definitions/UntrustedText.h"

namespace Corvanta
{
static constexpr auto stateType = "valuetree";

// Sets a parameter's node to the parameter's value, where the two differ.
static void writeValue (juce::ValueTree& node, const std::atomic<float>& value, juce::UndoManager* history)
{
    if (const auto current = value.load();
        ! juce::approximatelyEqual (current, (float) node[ParameterTree::valueProperty]))
        node.setProperty (ParameterTree::valueProperty, current, history);
}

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

void ParameterTree::parameterGestureChanged (int, bool gestureIsStarting)
{
    if (gestureIsStarting)
        requestNewTransaction();
}

void ParameterTree::requestNewTransaction()
{
    // A request still pending means that the last gesture's edits, if it made any, are not in the state yet.
    if (transactionRequested.load() && juce::MessageManager::existsAndIsCurrentThread())
        closeRequestedTransaction();

    transactionRequested = true;
}

// The edits reach the history as the state takes them in, into the transaction that was requested for them. This runs
// inside a parameter's callback, where waiting for a lock could deadlock with a restore, which holds the locks while it
// notifies the parameters; so it only tries ours, and writes the nodes itself in place of the framework, whose lock it
// would have to wait for. No save or restore can run meanwhile, and the framework, finding its nodes up to date,
// writes them no more. A save or restore that holds the lock writes the edits itself, unless they came just after.
void ParameterTree::closeRequestedTransaction()
{
    if (const juce::ScopedTryLock lock (stateLock); lock.isLocked())
        writeValuesIntoState (undoManager);
}

// Runs as the state takes in an edit, just before the history sorts the change into a transaction.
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

    // Any change of a node sets its parameter from it, and the node may lag by half a second.
    updateNodeValue (node);
    node.setProperty (name, value, nullptr);
}

void ParameterTree::undo()
{
    withLatestHistory ([] (juce::UndoManager& history) { history.undo(); });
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
    const juce::ScopedLock lock (stateLock);
    writeValuesIntoState (nullptr);
}

// Looking up a node's parameter by its id takes most of the time, so each node's value is kept for as long as the
// state holds that node.
void ParameterTree::writeValuesIntoState (juce::UndoManager* history)
{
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

void ParameterTree::updateNodeValue (juce::ValueTree& node) const
{
    if (const auto* raw = getRawParameterValue (node[idProperty].toString()))
        writeValue (node, *raw, nullptr);
}
} // namespace Corvanta
