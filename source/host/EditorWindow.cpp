/*
 * Shows a processor's editor in a desktop window that takes its size and limits from it, and
 * undoes the ties between the two on destruction.
 */
#include "host/EditorWindow.h"

namespace Corvanta::Host
{
EditorWindow::EditorWindow (juce::AudioProcessor& processor)
    : DocumentWindow (processor.getName(), juce::Colours::black, closeButton | minimiseButton, false),
      editor (processor.createEditorIfNeeded())
{
    setUsingNativeTitleBar (true);
    setResizable (editor->isResizable(), false);
    setContentNonOwned (editor.get(), true);
    setConstrainer (editor->getConstrainer());
    centreWithSize (getWidth(), getHeight());
    addToDesktop();
    setVisible (true);
}

EditorWindow::~EditorWindow()
{
    // The constrainer came from the editor, so the window lets go of it and of the content before
    // the member's destructor deletes the editor.
    setConstrainer (nullptr);
    clearContentComponent();
    editor->processor.editorBeingDeleted (editor.get());

    // The editor may have put a callout into this window, and the framework deletes that later.
    for (auto i = getNumChildComponents(); --i >= 0;)
        if (dynamic_cast<juce::CallOutBox*> (getChildComponent (i)) != nullptr)
            removeChildComponent (i);
}

juce::Image EditorWindow::takeScreenshot()
{
    return createComponentSnapshot (editor->getBounds());
}
} // namespace Corvanta::Host
