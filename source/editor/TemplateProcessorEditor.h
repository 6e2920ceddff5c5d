#pragma once

#include "controls/MacroContainer.h"
#include "editor/FilterContainerComponent.h"
#include "editor/FooterContainerComponent.h"
#include "editor/GraphComponent.h"
#include "editor/HeaderContainer.h"
#include "processor/TemplateProcessor.h"

/** The plug-in's window: five panels in fixed proportions, at a size that is saved with the project. */
class TemplateProcessorEditor final : public juce::AudioProcessorEditor,
                                      public juce::DragAndDropContainer,
                                      private juce::ChangeListener
{
public:
    TemplateProcessorEditor (TemplateProcessor&, Corvanta::ParameterTree&);
    ~TemplateProcessorEditor() override;

    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    Corvanta::UIAssetTable assetTable;
    TemplateProcessor& audioProcessor;
    Corvanta::ParameterTree& parameters;

    Corvanta::HeaderContainer headerContainer;
    Corvanta::MacroContainer macroBar;
    Corvanta::GraphComponent graphComponent;
    Corvanta::FilterContainerComponent filterContainer;
    Corvanta::FooterContainerComponent footerContainer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateProcessorEditor)
};
