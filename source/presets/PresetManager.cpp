/*
 * Writes the parameters to preset files as pruned XML, restores them from there, and keeps track
 * of which preset is current. That is held twice: in the members, and in a "preset_state" child of
 * the parameter tree. setCurrentPreset() writes both, and only after a save or a load has
 * succeeded; the getters prefer the tree and fall back on the members.
 */
#include "presets/PresetManager.h"

#include "definitions/UntrustedText.h"

namespace Corvanta::Service
{
namespace
{
constexpr auto currentPresetKey = "CurrentPreset", currentCategoryKey = "CurrentCategory";

// The returned tree refers to the same shared node as the child in root, so properties set on it
// land in the parameter tree. No undo manager is involved.
juce::ValueTree presetStateOf (juce::ValueTree& root)
{
    return root.getOrCreateChildWithName ("preset_state", nullptr);
}

/** A preset holds parameters only, and leaves out the many points that rest at their defaults. */
bool isPruned (const juce::XmlElement& child)
{
    using Ids = InletMETADefinitions;

    if (! child.hasAttribute (ParameterTree::valueProperty))
        return true;

    const auto& id = child.getStringAttribute (ParameterTree::idProperty);
    const auto value = (float) child.getDoubleAttribute (ParameterTree::valueProperty);
    const auto has = [&id] (const juce::String& before, const char* piece) { return id.contains (before + piece); };

    // These go whatever their value; the tests below depend on it.
    if (has ("C0_", Ids::footerAddButtonId) || has ("C1_", Ids::footerAddButtonId))
        return true;

    // Each coordinate is judged by itself: an x of 0.99 is dropped while a y of 0.5 in the same
    // point stays.
    for (const auto* suffix : { Ids::pointXSuffix, Ids::pointYSuffix, Ids::pointSkewXSuffix, Ids::pointSkewYSuffix })
        if (value > 0.98f && has ("_", suffix))
            return true;

    return value < 0.1f && has ("_", Ids::pointActiveSuffix);
}

void prune (juce::XmlElement& root)
{
    // The step to the next element comes before the removal, which deletes the child and its link
    // to its sibling.
    for (auto* next = root.getFirstChildElement(); next != nullptr;)
        if (auto* child = std::exchange (next, next->getNextElement()); isPruned (*child))
            root.removeChildElement (child, true);
}
} // namespace

// The extension is given without its dot, since PresetSaveDialog puts one in front itself.
PresetManager::PresetManager (ParameterTree& tree, SharedProcessorState& state)
    : PresetLibrary ("PluginPresets", "vrl"),
      HelpMessage (state),
      parameters (tree)
{
    parameters.withState (presetStateOf);
}

void PresetManager::savePreset (const juce::String& path)
{
    if (path.isEmpty())
        return;

    // An absolute path, such as the save dialog's, is taken as it is. An empty one would have
    // meant the user folder itself.
    const auto file = userPresetFolder.getChildFile (path);
    const auto xml = parameters.toXml();
    prune (*xml);

    if (const auto refusal = writePreset (file, xml->toString()); refusal.isNotEmpty())
        postWarning (refusal);
    else
        setCurrentPreset (file);
}

bool PresetManager::loadPreset (const juce::String& name)
{
    return loadPresetFile (findPreset (name));
}

bool PresetManager::loadPresetFile (const juce::File& file)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    if (! parameters.restoreFromXml (UntrustedText::readFile (file)))
        return false;

    // Only after the restore, so that a failed load leaves the current preset's name and category
    // alone.
    setCurrentPreset (file);
    return true;
}

juce::String PresetManager::getCurrentPresetName()
{
    return parameters.withState (
        [this] (auto& root) { return presetStateOf (root).getProperty (currentPresetKey, presetName).toString(); });
}

std::optional<juce::String> PresetManager::getCurrentPresetCategory()
{
    return parameters.withState (
        [this] (auto& root) -> std::optional<juce::String>
        {
            const auto state = presetStateOf (root);

            // Without a stored name, getCurrentPresetName() gives presetName, so the category has
            // to come from the same place.
            if (! state.hasProperty (currentPresetKey))
                return presetCategory;

            if (state.hasProperty (currentCategoryKey))
                return state[currentCategoryKey].toString();

            // A stored name without a category must not borrow presetCategory, which may belong to
            // another preset. Preset::is() then accepts any category.
            return {};
        });
}

void PresetManager::setCurrentPreset (const juce::File& file)
{
    presetName = file.getFileNameWithoutExtension();
    presetCategory = categoryOf (file);

    parameters.withState (
        [this] (auto& root)
        {
            auto state = presetStateOf (root);
            state.setProperty (currentPresetKey, presetName, nullptr);

            // An empty category would read as the loose presets: a file that the menu does not list has none.
            if (presetCategory.has_value())
                state.setProperty (currentCategoryKey, *presetCategory, nullptr);
            else
                state.removeProperty (currentCategoryKey, nullptr);
        });
}
} // namespace Corvanta::Service
