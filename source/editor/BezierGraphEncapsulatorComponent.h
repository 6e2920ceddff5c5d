/*
 * Stacks the header, editor and control bar of one graph, and ties the editor's timer to the
 * panel's visibility. The timer starts when the panel is shown and stops when it is hidden, so a
 * hidden graph costs no ticks.
 */
#pragma once

#include "editor/BezierGraphControlsComponent.h"
#include "editor/BezierGraphHeaderContainer.h"
#include "graph/BezierGraphComponent.h"

namespace Corvanta
{
/** The panel of one graph: a header strip, the graph's editor and its control bar. */
class BezierGraphEncapsulatorComponent : public juce::Component
{
public:
    BezierGraphEncapsulatorComponent (size_t graphIndex, const BezierGraphMacroRackComponent& rack,
                                      GraphPresetStore& store, ParameterTree& tree, SharedProcessorState& state,
                                      const AssetPaths& assets)
        : header (graphIndex, rack),
          editor (graphIndex, tree, state, assets),
          controlBar (graphIndex, store, tree, state, assets)
    {
        addAndMakeVisible (header);
        addAndMakeVisible (editor);
        addAndMakeVisible (controlBar);
        // The panel itself lets clicks through to what lies behind it, while its children still
        // receive theirs.
        setInterceptsMouseClicks (false, true);
    }

    BezierGraphPreset& getPresetBar() noexcept { return controlBar.presetBar; }

    void visibilityChanged() override
    {
        // This is the panel's own flag: hiding a parent does not stop the timer.
        if (isVisible())
            editor.startTimer (100);
        else
            editor.stopTimer();
    }

    void resized() override
    {
        const auto w = getWidth(), h = getHeight();

        header.setBounds (0, 0, w, truncated (0.0075f, h));
        editor.setBounds (0, header.getBottom(), w, truncated (0.875f, h));
        // At a height of 800 the header takes 6 pixels, the editor runs from 6 to 706 and the bar
        // from 700 to 800. The bar was added last, so it lies in front where they overlap.
        controlBar.setBounds (0, truncated (0.875f, h), w, truncated (0.125f, h));
    }

private:
    BezierGraphHeaderContainer header;
    BezierGraphComponent editor;
    BezierGraphControlsComponent controlBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BezierGraphEncapsulatorComponent)
};
} // namespace Corvanta
