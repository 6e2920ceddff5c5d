/*
 * Puts a curve's editor under a title band and opens the pair in a callout box. The box owns the
 * content component, while the graph is only lent to it as a child and stays with its owner.
 */
#include "graph/BezierCalloutGraphComponent.h"

#include "style/Fonts.h"
#include "style/Proportions.h"
#include "style/SillyColors.h"

namespace Corvanta
{
BezierCalloutGraphComponent::BezierCalloutGraphComponent (const juce::String& title, MiniBezierGraphComponent& graph)
    : Component (title)
{
    addAndMakeVisible (graph);
    // Setting the size calls resized(), so the graph must already be a child by now to get its
    // bounds.
    setSize (300, 330);
}

void BezierCalloutGraphComponent::paint (juce::Graphics& g)
{
    const juce::Colour nearBlack { 0xff020202 };
    const auto band = getLocalBounds().withHeight (rounded (0.1f, getHeight()));

    g.fillAll (nearBlack);
    // The gradient ends at a quarter of the height, 82.5 of 330 pixels, and its last colour
    // continues below that.
    g.setGradientFill (juce::ColourGradient::vertical (withAlphaByte (SillyColors::dimGrey, 32), 0.0f,
                                                       withAlphaByte (SillyColors::paper, 242),
                                                       0.25f * (float) getHeight()));
    g.fillAll();
    g.fillAll (withAlphaByte (SillyColors::dimGrey, 26));

    g.setColour (nearBlack);
    // The band is filled after the gradient, so the title stands on plain near-black.
    g.fillRect (band);
    g.setColour (SillyColors::paper);
    g.setFont (Fonts::arial ((float) rounded (0.08f, getHeight()), juce::Font::bold));
    g.drawText (getName(), band, juce::Justification::centred);
}

void BezierCalloutGraphComponent::resized()
{
    // The loop needs no stored pointer to the graph, and does nothing if the graph has gone.
    for (auto* graph : getChildren())
        graph->setBounds (0, truncated (0.1f, getHeight()), getWidth(), truncated (0.9f, getHeight()));
}

void openCalloutGraph (const juce::String& title, MiniBezierGraphComponent& graph, juce::Component* parent)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    // With neither a parent nor a display there is no space to place the box in. Leaving before
    // the content is built keeps the graph where it was.
    if (parent == nullptr && display == nullptr)
        return;

    auto content = std::make_unique<BezierCalloutGraphComponent> (title.toUpperCase(), graph);
    const auto space = parent != nullptr ? parent->getLocalBounds() : display->totalArea;
    // The target is a point without size: in a parent of 1000 by 600 it lies at x = 350, y = 255.
    const juce::Rectangle target ((space.getWidth() - content->getWidth()) / 2,
                                  truncated (parent != nullptr ? 0.425f : 0.45f, space.getHeight()), 0, 0);

    auto& box = juce::CallOutBox::launchAsynchronously (std::move (content), target, parent);
    box.setAlwaysOnTop (true);
    box.setArrowSize (0.0f);
}
} // namespace Corvanta
