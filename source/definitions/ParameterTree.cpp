#include "definitions/ParameterTree.h"

#include "definitions/UntrustedText.h"

namespace Corvanta
{
static constexpr auto stateType = "valuetree";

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

// Writing the state sorts the pending edits into the transaction that was requested for them. This may run inside a
// parameter's callback, where waiting for the lock could deadlock with a restore, which holds it while it notifies
// the parameters; so it only tries. A save or restore holds the lock for a moment, and writes the edits itself unless
// they came just after its write.
void ParameterTree::closeRequestedTransaction()
{
    if (const juce::ScopedTryLock lock (stateLock); lock.isLocked())
        copyState();
}

// Runs inside the framework's flush, just before the history sorts the change into a transaction.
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

    for (auto node : state)
        updateNodeValue (node);
}

void ParameterTree::updateNodeValue (juce::ValueTree& node) const
{
    if (const auto* raw = getRawParameterValue (node[idProperty].toString()))
        if (const auto value = raw->load(); ! juce::approximatelyEqual (value, (float) node[valueProperty]))
            node.setProperty (valueProperty, value, nullptr);
}
} // namespace Corvanta
