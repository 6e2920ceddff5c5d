#pragma once

#include "controls/BindableComponent.h"

namespace Corvanta
{
/** A modulatable knob: a caption, the knob, and its two slots. An arc for each slot shows the range that it covers. */
class BindableSliderComponent : public BindableComponent
{
public:
    BindableSliderComponent (const BindableIds&, ParameterTree&, SharedProcessorState&, const juce::String& imagePath);

    /** Leaves the face to the skin image, and draws only a pointer over it. */
    void useWhiteKnobStyle();
    void useMacroKnobStyle() { knob.setLookAndFeel (&macroKnobLookAndFeel); }
    void setSlotTextColour (juce::Colour);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Colour captionColour = juce::Colours::black;
    juce::Colour arcColour = SillyColors::ink, arcMirrorColour = SillyColors::ink.withAlpha (0.5f);

    /** Shares of the component's height. */
    float captionRatio = 0.2f, knobRatio = 0.6f, slotRatio = 0.2f;

    /** Shares of the knob's height. */
    std::array<float, numSlots> arcRadius { 0.4f, 0.5f };
    float arcThickness = 0.07f;

private:
    LNF_BoundRotarySlider knobLookAndFeel;
    LNF_BoundRotaryWhiteSlider whiteKnobLookAndFeel;
    LNF_BoundRotaryMacroSlider macroKnobLookAndFeel;

public:
    juce::Slider knob { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };

private:
    void paintArc (juce::Graphics&, size_t slot, float depth, juce::Colour) const;

    SliderAttachment valueAttachment;
    const juce::String knobImagePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BindableSliderComponent)
};
} // namespace Corvanta
