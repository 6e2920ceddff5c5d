#pragma once

#include "graph/IconToggle.h"
#include "style/ControlCell.h"

namespace Corvanta
{
/** The five toggles that say how a graph plays. */
class BezierGraphPlaybackControlsComponent : public ControlCell
{
public:
    BezierGraphPlaybackControlsComponent (const juce::String& graphId, juce::AudioProcessorValueTreeState&,
                                          SharedProcessorState&);

    void resized() override;

private:
    IconToggle retrigger, single, directional, tempo, midiRetrigger;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphPlaybackControlsComponent)
};
} // namespace Corvanta
