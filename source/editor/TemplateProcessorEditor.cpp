#include "editor/TemplateProcessorEditor.h"

#include "style/FindChildren.h"

using namespace Corvanta;

static constexpr int minWidth = 196, minHeight = 121, maxScale = 20;

juce::AudioProcessorEditor* TemplateProcessor::createEditor()
{
    return new TemplateProcessorEditor (*this, parameters);
}

TemplateProcessorEditor::TemplateProcessorEditor (TemplateProcessor& owner, ParameterTree& tree)
    : AudioProcessorEditor (owner),
      audioProcessor (owner),
      parameters (tree),
      headerContainer (owner.getPresetManager(), tree, owner.getSharedState(), assetTable.getAssetPaths()),
      macroBar (tree, owner.getSharedState(), assetTable.getAssetPaths()),
      graphComponent (makeArray<GraphComponent::numPanels> ([&] (size_t i) { return &owner.getGraphPresetStore (i); }),
                      tree, owner.getSharedState(), assetTable.getAssetPaths()),
      filterContainer (tree, owner.getSharedState(), assetTable.getAssetPaths()),
      footerContainer (owner.getSharedState(), assetTable.getAssetPaths())
{
    // The panels have just given every empty curve its default line, which is no edit of the user's.
    parameters.commitWithoutUndo();
    parameters.addChangeListener (this);

    for (auto* panel : std::initializer_list<Component*> { &headerContainer, &macroBar, &graphComponent,
                                                           &filterContainer, &footerContainer })
        addAndMakeVisible (panel);

    addMouseListener (this, true);

    // Otherwise a newly opened window would hand the keys to its first menu, whose arrows change the sound.
    setWantsKeyboardFocus (true);

    getConstrainer()->setFixedAspectRatio ((double) minWidth / minHeight);
    setSize (juce::jlimit (minWidth, minWidth * maxScale, owner.getSavedEditorWidth()),
             juce::jlimit (minHeight, minHeight * maxScale, owner.getSavedEditorHeight()));
    setResizeLimits (minWidth, minHeight, minWidth * maxScale, minHeight * maxScale);
    setResizable (true, true);

    // Opening corrects a size that does not fit, and that is no change of the user's.
    sizeTheHostKnows = { owner.getSavedEditorWidth(), owner.getSavedEditorHeight() };
}

TemplateProcessorEditor::~TemplateProcessorEditor()
{
    if (sizeSettled.isTimerRunning())
        announceSize();

    parameters.removeChangeListener (this);

    // Only what this editor opened closes, since other instances' editors may be open too. A menu outlives this by a
    // moment, so it lets go of the panels' looks now; callouts and dialogs close with the controls that opened them.
    for (auto* box : findChildren<juce::ComboBox> (*this))
        if (box->isPopupActive())
            box->hidePopup();
}

// Of the sizes that the constrainer gives, the largest that fits: the whole window when it has one of them.
juce::Rectangle<int> TemplateProcessorEditor::getPanelArea() const
{
    constexpr auto ratio = (double) minWidth / minHeight;
    const auto heightFor = [] (int width) { return juce::roundToInt (width / ratio); };
    const auto h = getHeight();
    auto w = getWidth();

    if (heightFor (w) > h)
        for (w = (int) ((h + 0.5) * ratio); heightFor (w) > h;)
            --w;

    return getLocalBounds().withSizeKeepingCentre (w, heightFor (w));
}

void TemplateProcessorEditor::paint (juce::Graphics& g)
{
    g.excludeClipRegion (getPanelArea());
    g.fillAll (SillyColors::charcoal);
}

void TemplateProcessorEditor::resized()
{
    const auto area = getPanelArea();
    const auto w = area.getWidth(), h = area.getHeight();
    const auto place = [&area] (juce::Component& panel, int x, int y, int width, int height)
    { panel.setBounds (area.getX() + x, area.getY() + y, width, height); };

    place (macroBar, truncated (0.25f, w), 0, truncated (0.264f, w), truncated (0.175f, h));
    place (headerContainer, truncated (0.5125f, w), 0, (int) (w * (1.0 - 0.5125)), truncated (0.175f, h));
    place (graphComponent, rounded (0.25f, w), rounded (0.175f, h), rounded (0.75f, w), rounded (0.775f, h));
    place (filterContainer, 0, 0, truncated (0.25f, w), h);

    // Its proportions reach a pixel or two below the area, where nothing of the editor may be drawn.
    footerContainer.setBoundsCutAt ({ area.getX() + rounded (0.25f, w), area.getY() + rounded (0.95f, h),
                                      rounded (0.75f, w), rounded (0.055f, h) },
                                    area.getBottom());

    audioProcessor.saveEditorSize (w, h);
    sizeSettled.startTimer (500);
}

void TemplateProcessorEditor::announceSize()
{
    sizeSettled.stopTimer();
    const juce::Point<int> saved { audioProcessor.getSavedEditorWidth(), audioProcessor.getSavedEditorHeight() };

    if (std::exchange (sizeTheHostKnows, saved) != saved)
        parameters.tellHostOfLastingChange();
}

// A preset replaces the whole state and holds no size, and loading one should not forget the window's.
void TemplateProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (! audioProcessor.hasSavedEditorSize())
    {
        const auto area = getPanelArea();
        audioProcessor.saveEditorSize (area.getWidth(), area.getHeight());
    }
}

// Where a host embeds two editors, the pointer's events of the other one's window may arrive here.
void TemplateProcessorEditor::mouseEnter (const juce::MouseEvent&)
{
    embeddedHover.pointerEntered();
}

void TemplateProcessorEditor::mouseDown (const juce::MouseEvent&)
{
    keepFocusOfClick();
}

void TemplateProcessorEditor::mouseDoubleClick (const juce::MouseEvent&)
{
    keepFocusOfClick();
}

// Some window managers take the focus from an embedded window at each click, and when it comes back, the framework
// hands it to whatever held it before the click. In Ardour, a macro's name field, a type's arrows and the editor itself
// would then never keep the keys. So once the click's events are handled, what the click focused takes the focus
// again, unless it has gone to another window meanwhile.
void TemplateProcessorEditor::keepFocusOfClick()
{
    const juce::Component::SafePointer<juce::Component> chosen (getCurrentlyFocusedComponent());

    if (chosen == nullptr || ! holds (*chosen))
        return;

    juce::MessageManager::callAsync (
        [editor = juce::Component::SafePointer<TemplateProcessorEditor> (this), chosen]
        {
            // By then the click may have hidden what holds the focus: a click on the rack puts away the graph shown.
            if (editor == nullptr || chosen == nullptr || chosen->hasKeyboardFocus (false) || ! chosen->isShowing())
                return;

            const auto* peer = editor->getPeer();
            const auto* now = getCurrentlyFocusedComponent();

            if (peer != nullptr && peer->isFocused() && (now == nullptr || editor->holds (*now)))
                chosen->grabKeyboardFocus();
        });
}

bool TemplateProcessorEditor::holds (const juce::Component& c) const
{
    return &c == this || isParentOf (&c);
}

bool TemplateProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    const auto is = [&key] (const char* description)
    { return key == juce::KeyPress::createFromDescription (description); };

    setMouseCursor (juce::MouseCursor::NormalCursor);

    if (is ("ctrl + z"))
    {
        parameters.undo();
        return true;
    }

    // Reserved: kept from the host, though they do nothing.
    return is ("ctrl + l") || is ("ctrl + shft + c + m");
}
