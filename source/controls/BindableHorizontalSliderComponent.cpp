/*
 * Ties a graph's rate to a bar, describes it in a hint as a note value or a frequency, and draws
 * how far each slot can move it. The bar's mouse events also reach this component. Both ask
 * opensModeMenu() about a press, so the same click opens the menu here and is ignored by the bar.
 */
#include "controls/BindableHorizontalSliderComponent.h"

#include "definitions/BezierGraphControlsDefinitions.h"
#include "style/Proportions.h"

namespace Corvanta
{
BindableHorizontalSliderComponent::BindableHorizontalSliderComponent (const juce::String& graphId, ParameterTree& tree,
                                                                      SharedProcessorState& state)
    : BindableComponent (BindableIds::forGraphRate (graphId), BindingSlot::Amount::with, tree, state),
      tempoLock (tree, graphId + BezierGraphControls::Definitions::tempoLockId),
      valueAttachment (tree, BindableIds::forGraphRate (graphId).value(), rateSlider)
{
    rateSlider.setMouseDragSensitivity (1000);
    rateSlider.setLookAndFeel (&barLookAndFeel);
    rateSlider.addMouseListener (this, true);
    whenTurnedByHand (rateSlider, [this] { refreshRateHint(); });
    addAndMakeVisible (rateSlider, 0);

    // Lies under everything and is never seen; only its menu is.
    modeBox.setLookAndFeel (&modeLookAndFeel);
    // The box itself takes no clicks; its menu opens through showPopup() in mouseDown().
    modeBox.setInterceptsMouseClicks (false, true);
    modeBox.setWantsKeyboardFocus (false);
    modeBox.addItemList ({ "Single", "Dotted", "Triple" }, 1);
    // Created after the items are added, because the attachment at once selects the item that
    // matches the parameter. That is why it is optional rather than built with the other members.
    modeAttachment.emplace (tree, graphId + InletMETADefinitions::tempoModeId, modeBox);
    addAndMakeVisible (modeBox, 0);
}

juce::String BindableHorizontalSliderComponent::rateHintText() const
{
    using Graph = BezierGraph::Definitions;
    const auto rate = (float) rateSlider.getValue();

    if (tempoLock.isOn())
        return formatRateText (Graph::lockedPeriod (rate));

    // Beats per second divided by beats per cycle: at 120 bpm a period of 4 gives 2 / 4 = 0.5 Hz.
    return juce::String (sharedState.bpm / 60.0f / Graph::freePeriod (rate)) + "Hz";
}

juce::String BindableHorizontalSliderComponent::formatRateText (float quarterNotes) const
{
    // 8 quarter notes are 2 bars and read "2"; one quarter note is 0.25 bars and reads "1/4".
    // Fractions are cut off.
    const auto bars = quarterNotes / 4.0f;
    const auto note = bars >= 1.0f ? juce::String ((int) bars) : "1/" + juce::String ((int) (1.0f / bars));
    // The order must match the items of the mode box. With nothing selected the index is -1, for
    // which the array returns an empty string.
    const auto mode = juce::StringArray { "", ".", " T" }[modeBox.getSelectedItemIndex()];

    return note + mode + "  (Shift + right click on slider to change playback mode.)";
}

bool BindableHorizontalSliderComponent::opensModeMenu (const juce::MouseEvent& event) const
{
    // Without the tempo lock the same click is an ordinary one for the bar.
    return event.mods.isRightButtonDown() && event.mods.isShiftDown() && tempoLock.isOn();
}

void BindableHorizontalSliderComponent::mouseDown (const juce::MouseEvent& event)
{
    if (opensModeMenu (event))
        modeBox.showPopup();
}

void BindableHorizontalSliderComponent::resized()
{
    const auto place = [this] (juce::Rectangle<float> shares)
    { return getLocalBounds().toFloat().getProportion (shares).toNearestInt(); };

    const auto slot = compactLayout ? juce::Rectangle (0.0525f, 0.14625f, 0.16875f, 0.5775f)
                                    : juce::Rectangle (0.05f, 0.45f, 0.125f, 0.35f);

    modeBox.setBounds (getLocalBounds());
    rateSlider.setBounds (place ({ 0.2f, 0.25f, 0.6f, 0.7f }));
    slots[leftSlot].setBounds (place (slot));
    slots[rightSlot].setBounds (place (slot.withX (compactLayout ? 0.78f : 0.8f)));
}

void BindableHorizontalSliderComponent::paint (juce::Graphics& g)
{
    paintCaption (g, juce::Colours::black, (float) truncated (0.2f, getHeight()),
                  (float) truncated (0.15f, getHeight()));

    for (size_t slot = 0; slot < numSlots; ++slot)
    {
        const auto& [sourceIndex, depth, bipolar] = slots[slot].getBinding();

        // An unbound slot gets no line, and no colour is looked up for it.
        if (! juce::isPositiveAndBelow (sourceIndex, InletDefinitions::numSources))
            continue;

        if (bipolar)
            drawBipolarRange (g, slot, depth, SillyColors::sourceColour (sourceIndex));
        else
            drawUnipolarRange (g, slot, depth, SillyColors::sourceColour (sourceIndex));
    }
}

void BindableHorizontalSliderComponent::drawBipolarRange (juce::Graphics& g, size_t slot, float depth,
                                                          juce::Colour colour) const
{
    // Half the depth goes each way: a value of 0.5 with a depth of 0.4 covers 0.3 to 0.7, the
    // mirrored half in a fainter colour.
    drawUnipolarRange (g, slot, 0.5f * depth, colour);
    drawUnipolarRange (g, slot, -0.5f * depth, withAlphaByte (colour, 128));
}

void BindableHorizontalSliderComponent::drawUnipolarRange (juce::Graphics& g, size_t slot, float depth,
                                                           juce::Colour colour) const
{
    const auto bar = rateSlider.getBounds().toFloat();
    // Positions run from 5% to 90% of the bar's width and stop there. For a bar at x = 50 that is
    // 200 wide, 0 lies at 60 and 1 at 230.
    const auto xOf = [&bar] (float position)
    { return bar.getX() + bar.getWidth() * (0.05f + 0.85f * clampToUnit (position)); };

    // Each line is about 0.096 of the height thick, so the two at 0.1 and 0.25 stay apart.
    const auto y = (float) getHeight() * (slot == leftSlot ? 0.1f : 0.25f);
    const auto halfThickness = 0.08f * (float) rounded (0.6f, getHeight());

    g.setColour (colour);
    // With a negative depth the second corner lies to the left of the first; the rectangle sorts
    // the two itself.
    g.fillRect (juce::Rectangle<float> ({ xOf (getValue()), y - halfThickness },
                                        { xOf (getValue() + depth), y + halfThickness }));
}
} // namespace Corvanta
