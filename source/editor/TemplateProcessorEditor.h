#pragma once

#include "controls/MacroContainer.h"
#include "editor/EmbeddedHover.h"
#include "editor/FilterContainerComponent.h"
#include "editor/FooterContainerComponent.h"
#include "editor/GraphComponent.h"
#include "editor/HeaderContainer.h"
#include "processor/TemplateProcessor.h"

/** The plug-in's window: five panels in fixed proportions, at a size that is saved with the project.

    A host may ignore the size limits and give the window any shape. The panels then fill the largest area of the
    window's ratio in its middle, and that area's size is the one saved. */
class TemplateProcessorEditor final : public juce::AudioProcessorEditor,
                                      public juce::DragAndDropContainer,
                                      private juce::ChangeListener
{
public:
    TemplateProcessorEditor (TemplateProcessor&, Corvanta::ParameterTree&);
    ~TemplateProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    juce::Rectangle<int> getPanelArea() const;
    void announceSize();
    void keepFocusOfClick();
    bool holds (const juce::Component&) const;

    Corvanta::UIAssetTable assetTable;
    TemplateProcessor& audioProcessor;
    Corvanta::ParameterTree& parameters;

    // Before the panels, which may still send the pointer here as they go.
    Corvanta::EmbeddedHover embeddedHover { *this };

    Corvanta::HeaderContainer headerContainer;
    Corvanta::MacroContainer macroBar;
    Corvanta::GraphComponent graphComponent;
    Corvanta::FilterContainerComponent filterContainer;
    Corvanta::FooterContainerComponent footerContainer;

    // Opening, a host may resize the window and back again: the host hears of a size once it has settled.
    juce::Point<int> sizeTheHostKnows;
    juce::TimedCallback sizeSettled { [this] { announceSize(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessorEditor)
};
