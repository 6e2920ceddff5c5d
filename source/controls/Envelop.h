#pragma once

#include "definitions/ParameterTree.h"
#include "style/HintedComponent.h"

namespace Corvanta
{
/** The source index in a tile's drag description, such as "G_3" or "MR_12"; 0 if there is none. */
int sourceIndexOfDescription (const juce::String& description);

/** The tile that stands for a modulation source. Dragging it onto a drop box binds that source. */
class Envelop : public HintedComponent
{
public:
    /** The source's id becomes the component ID and the drag description. */
    Envelop (const juce::String& sourceId, ParameterTree&, SharedProcessorState&);

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    bool rounded = true, selected = false, boldNumber = true, numberOnly = false;

private:
    ParameterTree& tree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Envelop)
};
} // namespace Corvanta
