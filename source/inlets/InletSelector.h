#pragma once

#include "definitions/TypeFamily.h"
#include "inlets/InletLayout.h"
#include "inlets/InletViewer.h"
#include "style/ButtonLookAndFeels.h"
#include "style/ComboBoxLookAndFeels.h"
#include "style/HintingPanel.h"

namespace Corvanta
{
/** The working area of an inlet's panel: the response viewer and the type row.
    It also places, captions and explains the panel's knobs for the selected type.
*/
class InletSelector : public HintingPanel, protected InletLayout
{
public:
    struct KnobLabel
    {
        InletKnob knob = numInletKnobs;
        const char *caption = nullptr, *hint = nullptr;
    };

    struct TypeInfo
    {
        int numKnobs;
        const char* sentence;

        /** The one knob, if any, that means something else in this type. */
        KnobLabel special {};
    };

    struct Control
    {
        const char *componentId, *hint;
    };

    struct Description
    {
        const InletIds& ids;
        std::span<const TypeFamily> families;
        std::span<const TypeInfo> types;
        std::span<const KnobLabel> knobs;
        Control viewer, previous, next;
        const char* imageKey;
    };

    ~InletSelector() override;

    /** Moves the selection, wrapping round at either end. */
    void stepType (int delta);
    void useWhiteStyle();
    void startViewer (int refreshHz) { viewer->startTimerHz (refreshHz); }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

protected:
    InletSelector (const Description&, std::unique_ptr<InletViewer>, InletKnobComponents&, ParameterTree&,
                   SharedProcessorState&, const AssetPaths&);

    void whenTurned (InletKnob index, std::function<void()> call)
    {
        whenTurnedByHand (knobs[index].knob, std::move (call));
    }
    float getKnobValue (InletKnob index) const { return (float) knobs[index].knob.getValue(); }

    /** Not the box's: that is still empty when a host builds the editor on a thread of its own. */
    int getTypeIndex() const { return typeParameter.getIndex(); }

    float getCutoffHertz() const;
    juce::String getCutoffNumber() const;

private:
    void updateKnobsForType();

    const Description& description;
    const juce::AudioParameterChoice& typeParameter;
    InletKnobComponents& knobs;
    const std::unique_ptr<InletViewer> viewer;
    const juce::String imagePath;

    Combobox_inlet_lnf inletBoxLookAndFeel;
    Textbutton_inlet_lnf inletButtonLookAndFeel;
    Combobox_white_lnf whiteBoxLookAndFeel;
    Textbutton_white_lnf whiteButtonLookAndFeel;
    juce::ComboBox typeBox;
    juce::TextButton previousButton { "<" }, nextButton { ">" };
    std::optional<ComboBoxAttachment> typeAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InletSelector)
};
} // namespace Corvanta
