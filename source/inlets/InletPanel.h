/*
 * Builds a complete panel from a selector type, a set of parameter ids and a title image. The
 * panel owns the knobs and lends them to the selector, which captions, shows and places them for
 * the chosen type, while the panel itself sets their colours and arcs. Resizing the panel resizes
 * the selector, and that in turn lays out the knobs.
 */
#pragma once

#include "controls/BindableButtonComponent.h"
#include "inlets/InletFLNGComponent.h"
#include "inlets/InletFLTRComponent.h"

namespace Corvanta
{
/** An inlet's panel: a title strip above the type selector, with the six knobs laid over that. */
template <typename Selector>
class InletPanel : public juce::Component
{
public:
    void paint (juce::Graphics& g) override
    {
        drawSkinImage (g, titleImagePath, { getWidth(), truncated (titleHeight, getHeight()) });
    }

    void resized() override
    {
        // 0.94 is what titleHeight leaves over, so the two must change together.
        selector.setBounds (0, truncated (titleHeight, getHeight()), getWidth(), truncated (0.94f, getHeight()));
    }

protected:
    InletPanel (const InletIds& ids, const char* titleKey, ParameterTree& tree, SharedProcessorState& state,
                const AssetPaths& assets)
        : titleImagePath (assets[titleKey]),
          knobs (makeArray<numInletKnobs> (
              [&] (size_t i)
              { return BindableSliderComponent (ids.knob (i), tree, state, assets[UIAssetTable::slider]); })),
          toggles (makeArray<numInletToggles> ([&] (size_t i)
                                               { return BindableButtonComponent (ids.toggle (i), tree, state); })),
          selector (knobs, tree, state, assets)
    {
        // Added before the knobs so that they are drawn above it and get the mouse first.
        addAndMakeVisible (selector);
        selector.useWhiteStyle();
        selector.startViewer (30);

        for (auto& knob : knobs)
        {
            // Makes all six visible for now; the selector's next layout hides those the type does
            // not use.
            addAndMakeVisible (knob);
            knob.useWhiteKnobStyle();
            knob.setSlotTextColour (withAlphaByte (juce::Colours::black, 0xb2));
            knob.arcColour = juce::Colours::black;
            knob.arcMirrorColour = SillyColors::signalRed;
            knob.arcRadius = { 0.35f, 0.45f };
        }
    }

private:
    static constexpr float titleHeight = 0.06f;

    const juce::String titleImagePath;
    // Declared before the selector, which keeps a reference to them and clears their callbacks in
    // its destructor: members are destroyed in reverse order, so the knobs must still exist then.
    InletKnobComponents knobs;

    /** Never shown, but they keep their slots' curves in order like any other control. */
    std::array<BindableButtonComponent, numInletToggles> toggles;
    Selector selector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InletPanel)
};

struct PhaserComponent : InletPanel<InletFLNGComponent>
{
    PhaserComponent (ParameterTree& tree, SharedProcessorState& state, const AssetPaths& assets)
        : InletPanel (phaserInletIds, UIAssetTable::phaserTitle, tree, state, assets)
    {
    }
};

struct FilterComponent : InletPanel<InletFLTRComponent>
{
    FilterComponent (ParameterTree& tree, SharedProcessorState& state, const AssetPaths& assets)
        : InletPanel (filterInletIds, UIAssetTable::filterTitle, tree, state, assets)
    {
    }
};
} // namespace Corvanta
