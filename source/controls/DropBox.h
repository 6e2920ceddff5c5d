/*
 * Declares the drop target of a slot, which keeps no copy of the binding: getSourceIndex() and
 * isBound() read the source parameter on each call. What the box does keep is display state,
 * namely whether a tile hovers over it and whether it shows a frame when empty. The latter comes
 * from the tree, whose root it listens to for as long as it lives.
 */
#pragma once

#include "definitions/ParameterIds.h"
#include "definitions/ParameterTree.h"
#include "definitions/ParameterValue.h"
#include "style/HintedComponent.h"
#include "style/SillyColors.h"

namespace Corvanta
{
/** Where a source tile is dropped to bind it to a slot. It shows the bound source's name. */
class DropBox : public HintedComponent, public juce::DragAndDropTarget, private juce::ValueTree::Listener
{
public:
    DropBox (const BindableIds&, size_t slot, ParameterTree&, SharedProcessorState&);
    ~DropBox() override;

    int getSourceIndex() const noexcept { return source.getInt(); }
    bool isBound() const noexcept { return getSourceIndex() != InletDefinitions::unboundSource; }

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override { bind (InletDefinitions::unboundSource); }

    // Takes each drag, even one of the control's own source; itemDropped() deals with that case.
    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override { setDragHover (false); }
    void itemDropped (const SourceDetails&) override;

    /** Called on a Ctrl+click, whether or not the slot is bound. */
    std::function<void()> onMinimapToggled;

    juce::Colour textColour = SillyColors::ink;

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    bool isOwnSource (const SourceDetails& details) const { return details.description.toString() == idPrefix; }
    void bind (int sourceIndex);
    void setDragHover (bool);
    void paintEmptyFrame (juce::Graphics&) const;

    // Must outlive the box, whose destructor unregisters from it.
    ParameterTree& tree;
    ParameterHandle source;
    const juce::String idPrefix;
    // Identifiers are pooled, so checking one on each property change costs only a pointer
    // comparison.
    const juce::Identifier minimapToggleKey, showDropBoxKey { InletDefinitions::showDropBoxKey };
    bool dragHover = false, showDropBox = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DropBox)
};
} // namespace Corvanta
