/*
 * Wraps one rate slider in a titled cell and places it below the title band.
 */
#pragma once

#include "controls/BindableHorizontalSliderComponent.h"
#include "style/ControlCell.h"

namespace Corvanta
{
/** The cell that holds a graph's rate. */
class BezierGraphRateComponent : public ControlCell
{
public:
    // graphIndex picks both the parameter that the slider is bound to and the name in its caption,
    // so the two stay in step. It is not checked, and must be a valid index into graphIds.
    BezierGraphRateComponent (size_t graphIndex, ParameterTree& tree, SharedProcessorState& state)
        : ControlCell ("Rate", state),
          rateControl (InletMETADefinitions::graphIds[graphIndex], tree, state)
    {
        rateControl.useRateBarStyle();
        rateControl.setHelpText ("Sets the rate of the graph. "
                                 "The rate control will only changes at the zero position of the graph.");
        rateControl.setCaption (sourceNameForIndex ((int) graphIndex) + " Rate", false);
        rateControl.compactLayout = true;
        addAndMakeVisible (rateControl);
    }

    void resized() override
    {
        // The extra 0.05 leaves a gap under the title band, 5 pixels at a height of 100.
        rateControl.setBounds (0, rounded (titleBandRatio + 0.05f, getHeight()), getWidth(),
                               rounded (1.0f - titleBandRatio, getHeight()));
    }

private:
    BindableHorizontalSliderComponent rateControl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphRateComponent)
};
} // namespace Corvanta
