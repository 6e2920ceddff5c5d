/*
 * Turns the description of a dropped tile into a source index and writes that to the slot's source
 * parameter; a double click writes the unbound index in the same way. Painting reads the parameter
 * live: a bound slot shows the source's name, and an unbound one shows a frame only while a
 * property in the tree asks for it. A Ctrl+click flips another property, on the root, and then
 * calls onMinimapToggled.
 */
#include "controls/DropBox.h"

#include "controls/Envelop.h"
#include "style/Fonts.h"
#include "style/Proportions.h"

namespace Corvanta
{
DropBox::DropBox (const BindableIds& ids, size_t slot, ParameterTree& parameters, SharedProcessorState& state)
    : HintedComponent (state),
      tree (parameters),
      source (parameters, ids.source (slot)),
      idPrefix (ids.idPrefix),
      minimapToggleKey (ids.source (slot) + InletDefinitions::slotToggleSuffix)
{
    setComponentID (ids.source (slot));
    setRepaintsOnMouseActivity (true);
    tree.withState ([this] (auto& root) { root.addListener (this); });
}

DropBox::~DropBox()
{
    tree.withState ([this] (auto& root) { root.removeListener (this); });
}

// Any thread may bring other properties here; this one is only ever written by a tile, on the message thread.
void DropBox::valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& property)
{
    // A listener on the root also hears changes in its child nodes, so the property's name alone
    // decides.
    if (property == showDropBoxKey)
    {
        showDropBox = changed[property];
        repaint();
    }
}

void DropBox::bind (int sourceIndex)
{
    source.setAsGesture ((float) sourceIndex);
    // A drop may not be followed by itemDragExit(), so the hover state has to end here.
    setDragHover (false);
}

void DropBox::setDragHover (bool isHovering)
{
    dragHover = isHovering;
    repaint();
}

void DropBox::itemDragEnter (const SourceDetails& details)
{
    setDragHover (true);

    if (isOwnSource (details))
        postWarning ("Warning: can not bind a graph or macro to itself.");
}

void DropBox::itemDropped (const SourceDetails& details)
{
    // A description such as G_3 binds index 3. For the control's own source the present index is
    // written back, which leaves the binding as it was.
    bind (isOwnSource (details) ? getSourceIndex() : sourceIndexOfDescription (details.description.toString()));
}

void DropBox::mouseEnter (const juce::MouseEvent&)
{
    if (isBound())
        setHelpText ("Dropbox. Ctrl + click to customize the minimap.");
}

void DropBox::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isCtrlDown())
        return;

    // A property that is not there yet counts as false, so the first click stores true.
    tree.withState ([this] (auto& root) { root.setProperty (minimapToggleKey, ! root[minimapToggleKey], nullptr); });
    juce::NullCheckedInvocation::invoke (onMinimapToggled);
}

void DropBox::paint (juce::Graphics& g)
{
    if (isBound())
    {
        const juce::Rectangle textBox (0, rounded (0.1f, getHeight()), getWidth(), rounded (0.8f, getHeight()));

        // While its callout is open, the box is not told that the mouse has left.
        const auto isHovered = isMouseOverOrDragging() && ! isCurrentlyBlockedByAnotherModalComponent();

        g.setColour (isHovered ? SillyColors::signalRed : textColour);
        g.setFont (Fonts::arial ((float) textBox.getHeight(), juce::Font::bold));
        g.drawText (sourceNameForIndex (getSourceIndex()), textBox, juce::Justification::centred);
    }
    else if (showDropBox)
    {
        paintEmptyFrame (g);
    }
}

void DropBox::paintEmptyFrame (juce::Graphics& g) const
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // A box of 60 by 20 is inset by 4 at each side and by 2 above and below, which leaves 52 by
    // 16.
    const auto frame = getLocalBounds().toFloat().reduced (0.05f * (w + h), 0.1f * h);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (dragHover ? 0x80c4c4c4 : 0x80d4d4d4), 0.0f,
                                                       juce::Colour (dragHover ? 0x80d4d4d4 : 0x80fcfcfc), 0.25f * h));
    g.fillRect (frame);
    g.setColour (juce::Colour (dragHover ? 0xff101010 : 0xff202020));
    // Below a width of 200 the line stays at 0.5; a box 400 wide gets a line of 2.
    g.drawRect (frame, 0.005f * w < 1.0f ? 0.5f : 0.005f * w);
}
} // namespace Corvanta
