#pragma once

#include "controls/BindableComponent.h"
#include "style/ComboBoxLookAndFeels.h"

namespace Corvanta
{
/** A graph's modulatable rate: a bar between two slots, with a line for each slot's range.
    Shift + right click opens the choice of plain, dotted and triple note values.
*/
class BindableHorizontalSliderComponent : public BindableComponent
{
public:
    BindableHorizontalSliderComponent (const juce::String& graphId, ParameterTree&, SharedProcessorState&);

    void useRateBarStyle() { rateSlider.setLookAndFeel (&rateBarLookAndFeel); }
    juce::String rateHintText() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override { refreshRateHint(); }
    void mouseDown (const juce::MouseEvent&) override;

    bool compactLayout = false;

private:
    /** Leaves alone the click that opens the menu, which would otherwise also set the rate. */
    struct Bar : juce::Slider
    {
        explicit Bar (const BindableHorizontalSliderComponent& parent)
            : Slider (LinearHorizontal, NoTextBox),
              owner (parent)
        {
        }

        void mouseDown (const juce::MouseEvent& event) override
        {
            isForMenu = owner.opensModeMenu (event);

            if (! isForMenu)
                Slider::mouseDown (event);
        }

        void mouseDrag (const juce::MouseEvent& event) override
        {
            if (! isForMenu)
                Slider::mouseDrag (event);
        }

        const BindableHorizontalSliderComponent& owner;
        bool isForMenu = false;
    };

    juce::Component* getCalloutParent() override { return getTopLevelComponent(); }
    bool opensModeMenu (const juce::MouseEvent&) const;
    void refreshRateHint() { setHelpText (rateHintText()); }
    juce::String formatRateText (float quarterNotes) const;
    void drawUnipolarRange (juce::Graphics&, size_t slot, float depth, juce::Colour) const;
    void drawBipolarRange (juce::Graphics&, size_t slot, float depth, juce::Colour) const;

    const ParameterValue tempoLock;
    LNF_BoundHorizontalMixerSlider barLookAndFeel;
    LNF_BoundHorizontalRateSlider rateBarLookAndFeel;
    BoundHorizontal_Combobox_lnf modeLookAndFeel;
    Bar rateSlider { *this };
    juce::ComboBox modeBox;
    SliderAttachment valueAttachment;
    std::optional<ComboBoxAttachment> modeAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BindableHorizontalSliderComponent)
};
} // namespace Corvanta
