/*
 * Builds the five playback toggles of a graph and lays them out in one row of equal columns. Each
 * toggle is tied to a parameter of the tree whose ID is the graph's ID followed by a suffix, so
 * the same class serves any graph whose parameters follow that pattern.
 */
#include "graph/BezierGraphPlaybackControlsComponent.h"

namespace Corvanta
{
// Gives the two-way arrow colours of its own, with the hover colour repeated in the third place.
static Icons::Face bipolarFace()
{
    const auto& colours = SillyColors::iconColours;
    return { Icons::twoWayArrow(), { colours.normal, colours.over, colours.over } };
}

BezierGraphPlaybackControlsComponent::BezierGraphPlaybackControlsComponent (const juce::String& graphId,
                                                                            juce::AudioProcessorValueTreeState& tree,
                                                                            SharedProcessorState& state)
    : ControlCell ("Controls", state),
      retrigger ("retrigger", { Icons::target() }, { Icons::target() }, tree, graphId + retriggerId),
      single ("single", { Icons::loop() }, { Icons::oneShot() }, tree, graphId + oneShotId),
      directional ("directional", { Icons::oneWayArrow() }, bipolarFace(), tree, graphId + directionId),
      tempo ("tempo", { Icons::openPadlock() }, { Icons::closedPadlock() }, tree, graphId + tempoLockId),
      midiRetrigger ("midi retrigger", IconToggle::dimmed (Icons::midiSocket()), { Icons::midiSocket() }, tree,
                     graphId + midiRetriggerId)
{
    // The toggle's component ID is handed on as well, so it must be set before this runs.
    const auto add = [this] (IconToggle& toggle, const char* buttonText, const char* hintText)
    {
        toggle.setButtonText (buttonText);
        addControl (toggle, toggle.getComponentID(), hintText);
    };

    add (retrigger, "Retrigger", "Retrigger the LFO.");
    add (single, "", "Set the playback of the LFO to be continuous or oneshot.");
    add (directional, "Directional", "Set the LFO to be uni-directional or bi-directional.");
    add (tempo, "Lock", "Lock the LFO's rate to locked to the tempo.");
    add (
        midiRetrigger, "",
        "Set the LFO to retrigger from midi notes being routed in. G1 is triggered by C-2, G2 is tiggered by C#=2, etc");
}

void BezierGraphPlaybackControlsComponent::resized()
{
    // The cell supplies the height and vertical position of the row; its x is replaced for each
    // toggle below.
    const auto cell = getControlRow().withWidth (getWidth() / 5);
    int column = 0;

    // Each start is worked out from the full width, so the rounding does not add up. At a width of
    // 203 the cells are 40 wide and start at 0, 40, 81, 121 and 162, where steps of 40 would put
    // the last at 160.
    for (auto* toggle : { &retrigger, &single, &directional, &tempo, &midiRetrigger })
        toggle->setBounds (cell.withX (column++ * getWidth() / 5));
}
} // namespace Corvanta
