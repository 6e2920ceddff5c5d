#pragma once

#include "controls/BezierGraphMacroRackComponent.h"

namespace Corvanta
{
/** The white ground that the LFO rack's translucent shading lies on. */
class BezierGraphMacroContainer : public juce::Component
{
public:
    BezierGraphMacroContainer (ParameterTree& tree, SharedProcessorState& state) : rack (tree, state)
    {
        addAndMakeVisible (rack);
        setBufferedToImage (true);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
    void resized() override { rack.setBounds (getLocalBounds()); }

    BezierGraphMacroRackComponent rack;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphMacroContainer)
};
} // namespace Corvanta
