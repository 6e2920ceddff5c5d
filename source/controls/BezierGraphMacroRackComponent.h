#pragma once

#include "controls/BezierGraphMacroComponent.h"
#include "definitions/ParameterValue.h"

namespace Corvanta
{
/** The row of LFO tiles. A click on a column selects that graph. */
class BezierGraphMacroRackComponent : public juce::Component, private InletMETADefinitions
{
public:
    BezierGraphMacroRackComponent (ParameterTree&, SharedProcessorState&);

    /** Marks this graph as the selected one. */
    void showSelection (int graphIndex);

    /** From where to where the marker of a column reaches. */
    juce::Range<float> getMarkerSpan (int column) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent& event) override { pickColumn (event); }

    int columns = (int) numGraphs;

    /** Moves the marker left by this share of half a column. */
    float markerShift = 0.0f;

    std::array<BezierGraphMacroComponent, numGraphs> tiles;

private:
    void pickColumn (const juce::MouseEvent&);

    ParameterHandle selection;
    int shownSelection = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphMacroRackComponent)
};

/** Fills a shape in the pale blue that marks the selected graph. */
void paintSelectionMarker (juce::Graphics&, const juce::Path& shape, juce::uint8 alpha);
} // namespace Corvanta
