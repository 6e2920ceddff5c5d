#pragma once

#include "graph/MiniBezierGraphComponent.h"

namespace Corvanta
{
/** The content of a callout: a title above a response curve's editor.

    The framework deletes a callout later than the plug-in's editor, so this holds the graph only as a child.
*/
class BezierCalloutGraphComponent : public juce::Component
{
public:
    BezierCalloutGraphComponent (const juce::String& title, MiniBezierGraphComponent&);
    ~BezierCalloutGraphComponent() override { removeAllChildren(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierCalloutGraphComponent)
};

/** Shows the curve in a callout near the middle of the parent; or, if that is null, of the main display. */
void openCalloutGraph (const juce::String& title, MiniBezierGraphComponent&, juce::Component* parent);
} // namespace Corvanta
