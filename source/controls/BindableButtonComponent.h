#pragma once

#include "controls/BindableComponent.h"
#include "style/ButtonLookAndFeels.h"

namespace Corvanta
{
/** A modulatable toggle. It also lights up while a bound source, shaped by its slot's curve, is above one half. */
class BindableButtonComponent : public BindableComponent
{
public:
    BindableButtonComponent (const BindableIds&, ParameterTree&, SharedProcessorState&);

    bool isLitByModulation() const noexcept { return toggleLookAndFeel.modulationOn; }

    void resized() override;
    void timerCallback() override;

private:
    struct Follower
    {
        BezierGraph::SegmentFinder finder;
        float lastShaped = 0.0f;
        bool wasBound = false;
    };

    float shapedSource (size_t slot);

    Textbutton_inlet_toggle_lnf toggleLookAndFeel;
    juce::TextButton button { "BUTTON" };
    ButtonAttachment valueAttachment;
    std::array<Follower, numSlots> followers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BindableButtonComponent)
};
} // namespace Corvanta
