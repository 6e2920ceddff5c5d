#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Corvanta
{
/** Reads a parameter's current value, in its own units, from any thread and without a look-up. */
class ParameterValue
{
public:
    ParameterValue() = default;

    ParameterValue (const juce::AudioProcessorValueTreeState& tree, juce::StringRef id)
        : value (tree.getRawParameterValue (id))
    {
        jassert (value != nullptr);
    }

    float get() const noexcept { return value->load (std::memory_order_relaxed); }
    int getInt() const noexcept { return (int) get(); }
    bool isOn() const noexcept { return getInt() != 0; }

private:
    const std::atomic<float>* value = nullptr;
};

/** Lets the editor read and write a parameter that no visible control is attached to. */
class ParameterHandle : public ParameterValue
{
public:
    ParameterHandle (const juce::AudioProcessorValueTreeState& tree, juce::StringRef id)
        : ParameterValue (tree, id),
          parameter (*tree.getParameter (id))
    {
    }

    /** The value that the host reads and sets, which get() follows only to within a rounding error. */
    float getExactly() const { return parameter.convertFrom0to1 (parameter.getValue()); }

    /** Writes the value, limited to the parameter's range, as a part of the edit in progress. */
    void set (float newValue)
    {
        const auto normalised = parameter.convertTo0to1 (newValue);

        if (! juce::exactlyEqual (normalised, parameter.getValue()))
            parameter.setValueNotifyingHost (normalised);
    }

    /** Writes the value as an edit of its own, for the host and for the undo key. */
    void setAsGesture (float newValue)
    {
        if (juce::exactlyEqual (newValue, get()))
            return;

        parameter.beginChangeGesture();
        set (newValue);
        parameter.endChangeGesture();
    }

private:
    juce::RangedAudioParameter& parameter;
};

/** One of the framework's attachments of a control to a parameter, but without the undo history, which the
    framework's own would touch on the message thread while a host saves. The gesture starts the transaction.
    As with the framework's, an id that names no parameter attaches nothing. */
template <typename Attachment, typename Control>
class ControlAttachment
{
public:
    ControlAttachment (const juce::AudioProcessorValueTreeState& tree, juce::StringRef id, Control& control)
    {
        if (auto* parameter = tree.getParameter (id))
            attachment.emplace (*parameter, control, nullptr);
        else
            jassertfalse;
    }

private:
    std::optional<Attachment> attachment;
};

using SliderAttachment = ControlAttachment<juce::SliderParameterAttachment, juce::Slider>;
using ButtonAttachment = ControlAttachment<juce::ButtonParameterAttachment, juce::Button>;
using ComboBoxAttachment = ControlAttachment<juce::ComboBoxParameterAttachment, juce::ComboBox>;
} // namespace Corvanta
