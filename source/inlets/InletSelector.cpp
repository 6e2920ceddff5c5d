/*
 * Runs the type row of an inlet and keeps the panel's knobs in step with it. Menu, arrow buttons
 * and arrow keys all end in a change of the combo box, whose attachment writes the type parameter
 * and whose onChange calls updateKnobsForType(). That method reads the parameter, not the box, and
 * looks the type up in the description's table, so the menu's order and the table's order must
 * agree.
 */
#include "inlets/InletSelector.h"

namespace Corvanta
{
InletSelector::InletSelector (const Description& inlet, std::unique_ptr<InletViewer> responseViewer,
                              InletKnobComponents& panelKnobs, ParameterTree& tree, SharedProcessorState& state,
                              const AssetPaths& assets)
    : HintingPanel (state),
      description (inlet),
      typeParameter (dynamic_cast<juce::AudioParameterChoice&> (*tree.getParameter (inlet.ids.type()))),
      knobs (panelKnobs),
      viewer (std::move (responseViewer)),
      imagePath (assets[inlet.imageKey])
{
    addControl (*viewer, inlet.viewer.componentId, inlet.viewer.hint);
    addControl (typeBox, inlet.ids.type(), {});
    addControl (previousButton, inlet.previous.componentId, inlet.previous.hint);
    addControl (nextButton, inlet.next.componentId, inlet.next.hint);

    inletBoxLookAndFeel.imagePath = whiteBoxLookAndFeel.imagePath = assets[UIAssetTable::inletCombobox];
    inletButtonLookAndFeel.imagePath = whiteButtonLookAndFeel.imagePath = assets[UIAssetTable::inletButtonContainer];
    typeBox.setLookAndFeel (&inletBoxLookAndFeel);
    previousButton.setLookAndFeel (&inletButtonLookAndFeel);
    nextButton.setLookAndFeel (&inletButtonLookAndFeel);

    // Ids run on across the submenus and start at 1, because JUCE keeps 0 for no selection. With
    // families of three and two names, the second family's first name has id 4 and type index 3.
    for (int id = 1; const auto& family : inlet.families)
    {
        juce::PopupMenu menu;

        for (const auto* name : family.names)
            menu.addItem (id++, name);

        typeBox.getRootMenu()->addSubMenu (family.title, menu);
    }

    // Comes after the menu is filled, as the attachment selects the current item and needs it to
    // exist.
    typeAttachment.emplace (tree, inlet.ids.type(), typeBox);
    typeBox.onChange = [this] { updateKnobsForType(); };
    previousButton.onClick = [this] { stepType (-1); };
    nextButton.onClick = [this] { stepType (1); };
}

InletSelector::~InletSelector()
{
    // The knobs belong to the panel and outlive this object, so a callback left behind could call
    // into a destroyed selector.
    for (auto& knob : knobs)
        knob.knob.onValueChange = nullptr;
}

void InletSelector::useWhiteStyle()
{
    typeBox.setLookAndFeel (&whiteBoxLookAndFeel);
    previousButton.setLookAndFeel (&whiteButtonLookAndFeel);
    nextButton.setLookAndFeel (&whiteButtonLookAndFeel);
}

void InletSelector::stepType (int delta)
{
    // The modulo stays non-negative: with ten types, stepping back from 0 gives -1 and then 9.
    const auto index = juce::negativeAwareModulo (getTypeIndex() + delta, (int) description.types.size());
    typeBox.setSelectedId (index + 1, juce::sendNotificationSync);
}

bool InletSelector::keyPressed (const juce::KeyPress& key)
{
    const auto isUp = key == juce::KeyPress::upKey;

    if (! isUp && key != juce::KeyPress::downKey)
        return false;

    stepType (isUp ? -1 : 1);
    return true;
}

void InletSelector::updateKnobsForType()
{
    const auto& type = description.types[(size_t) getTypeIndex()];

    const auto apply = [this] (const KnobLabel& label)
    {
        knobs[label.knob].setCaption (label.caption, true);
        knobs[label.knob].setHelpText (label.hint);
    };

    std::ranges::for_each (description.knobs, apply);

    // Applied after the general labels so that it overrides one of them; the next type's general
    // pass undoes it, provided that list covers the same knob.
    if (type.special.caption != nullptr)
        apply (type.special);

    placeKnobs (knobs, getLocalBounds(), type.numKnobs);
    setHint (typeBox, type.sentence);
    postHelpMessage (false);
}

void InletSelector::resized()
{
    viewer->setBounds (0, 0, getWidth(), truncated (viewerHeight, getHeight()));
    placeSelector (typeBox, previousButton, nextButton, getLocalBounds());
    updateKnobsForType();
}

void InletSelector::paint (juce::Graphics& g)
{
    drawSkinImage (g, imagePath, { 0, truncated (0.27f, getHeight()), getWidth(), truncated (0.74f, getHeight()) });
}

float InletSelector::getCutoffHertz() const
{
    return InletDefinitions::cutoffRange.convertFrom0to1 (getKnobValue (cutoffKnob));
}

// The top of the range comes out a hair short in single precision.
juce::String InletSelector::getCutoffNumber() const
{
    const auto hertz = (int) getCutoffHertz();
    return juce::String (hertz == 20999 ? 21000 : hertz);
}
} // namespace Corvanta
