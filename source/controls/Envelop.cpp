/*
 * Draws a tile with its source's number and lets the user drag it. The component ID links the two:
 * painting takes the number from it, and a drag carries it as the description that a drop box
 * reads back. From the start of the drag until the mouse is released, a root property makes
 * unbound boxes show their frames.
 */
#include "controls/Envelop.h"

#include "definitions/ParameterIds.h"
#include "style/Fonts.h"
#include "style/SillyColors.h"

namespace Corvanta
{
int sourceIndexOfDescription (const juce::String& description)
{
    // The second token counts: MR_12 splits into MR and 12, which gives 12.
    return juce::StringArray::fromTokens (description, "_", "\"")[1].getIntValue();
}

Envelop::Envelop (const juce::String& sourceId, ParameterTree& parameters, SharedProcessorState& state)
    : HintedComponent (state),
      tree (parameters)
{
    setComponentID (sourceId);
}

void Envelop::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();

    if (! numberOnly)
    {
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (selected ? 0xff070707 : 0xff0c0c0c),
                                                           juce::Colour (selected ? 0xff070707 : 0xff343434), bounds));
        g.fillRoundedRectangle (bounds, rounded ? 0.25f * bounds.getHeight() : 0.0f);
    }

    // A tile of 50 by 20 leaves 40 by 16 for the text, and the font is then 16 high.
    const auto textBox = bounds.getProportion<float> ({ 0.1f, 0.1f, 0.8f, 0.8f }).toNearestInt();

    g.setColour (withAlphaByte (SillyColors::paper, 0xbf));
    g.setFont (Fonts::arial ((float) textBox.getHeight(), boldNumber ? juce::Font::bold : juce::Font::plain));
    g.drawText (sourceNameForIndex (sourceIndexOfDescription (getComponentID())), textBox,
                juce::Justification::centred);
}

void Envelop::mouseEnter (const juce::MouseEvent&)
{
    setHelpText ("A Macro envelop that binds with other controls by drag and drop.");
}

void Envelop::mouseDrag (const juce::MouseEvent& event)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // Within the framework's threshold it is still a click, which selects the graph in the rack.
    if (container == nullptr || container->isDragAndDropActive() || ! event.source.hasMovedSignificantlySincePressed())
        return;

    tree.setRootProperty (InletDefinitions::showDropBoxKey, 1.0);
    container->startDragging (getComponentID(), this);
}

void Envelop::mouseUp (const juce::MouseEvent&)
{
    // The pressed component receives the release wherever the pointer is, so the frames also
    // vanish after a drop elsewhere. A plain click writes 0 too.
    tree.setRootProperty (InletDefinitions::showDropBoxKey, 0.0);
}
} // namespace Corvanta
