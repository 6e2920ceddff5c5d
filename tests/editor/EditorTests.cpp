/*
 * Drives the plugin's editor through simulated mouse, key and host actions and checks its size,
 * undo steps, help texts, change notices and closing. A rig holds the processor, opens an editor
 * on it and finds controls by type and id; the outcome is then read from parameters, from the
 * processor or from the components. Much of it arrives through the message loop, so the tests pump
 * that loop, until a condition holds or for a fixed time in which nothing more may happen. After
 * an editor is reopened its controls must be looked up again, since the old ones went with it.
 */
#include "support/PresetFiles.h"
#include "support/VirtualDisplay.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

TEST (Editor, OpensAtItsSavedSizeWithinItsRatioAndLimits)
{
    // Each expected height is the width divided by 1.62 and rounded: 1000 / 1.62 = 617.3 gives
    // 617, whatever height was saved. Widths stay between 196 and 3920, so a huge one ends at 3920
    // x 2420 and one that is no number at the minimum. The graph area starts a quarter of the
    // width in, 735 / 4 = 183.75 giving 184, and takes the remaining 551.
    const struct
    {
        const char *saved, *size, *graphArea;
    } cases[] { { "", "0 0 735 454", "184 79 551 352" },
                { "width='1000' height='500'", "0 0 1000 617", "250 108 750 478" },
                { "width='2000000000' height='3000'", "0 0 3920 2420", "980 424 2940 1876" },
                { "width='none' height='-5'", "0 0 196 121", "49 21 147 94" } };

    installSkin();

    for (const auto& c : cases)
    {
        Rig rig;
        // The saved text is pasted in as attributes, so the empty case restores a lastSize element
        // without a width or height and gets the default size.
        rig.setState (chunkOf (juce::String ("<valuetree><lastSize ") + c.saved + "/></valuetree>"));
        // The test owns the editor. Declared after the rig, it is destroyed first, while its
        // processor still exists.
        const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.getProcessor().createEditor());

        EXPECT_EQ (editor->getLocalBounds().toString(), c.size);
        EXPECT_EQ (find<GraphComponent> (*editor).getBounds().toString(), c.graphArea);
        // The processor has to hold the corrected height, not the restored one: the second case
        // restores 500 and must end with 617.
        EXPECT_EQ (rig.getProcessor().getSavedEditorHeight(), editor->getHeight());
        // Paints the top left 196 x 121 pixels, which is the whole of the smallest editor, so that
        // the drawing code runs at every size in the table.
        EXPECT_TRUE (editor->createComponentSnapshot ({ 196, 121 }).isValid());
    }
}

// A host may ignore the size limits and give the window any shape.
TEST (Editor, KeepsItsRatioInAWindowOfAnyShape)
{
    // The area is the largest rectangle of ratio 1.62 that fits the window, centred in it. At 1400
    // x 500 the height limits it: 500 * 1.62 = 810 wide, with (1400 - 810) / 2 = 295 left at each
    // side. At 735 x 950 the width does: 454 high, with (950 - 454) / 2 = 248 above and below.
    const struct
    {
        int width, height;
        juce::Rectangle<int> area;
    } cases[] { { 1400, 500, { 295, 0, 810, 500 } }, { 735, 950, { 0, 248, 735, 454 } } };

    EditorRig rig;
    auto& editor = rig.editor();

    // Collects the children's bounds in child order, moved by the offset. The resize corner is
    // left out because it belongs to the window's corner, not to the centred area.
    const auto panelBounds = [&] (juce::Point<int> offset)
    {
        std::vector<std::string> bounds;

        for (auto* child : editor.getChildren())
            if (dynamic_cast<juce::ResizableCornerComponent*> (child) == nullptr)
                bounds.push_back ((child->getBounds() + offset).toString().toStdString());

        return bounds;
    };

    for (const auto& c : cases)
    {
        // First lays the panels out in a window that is exactly the area, then in the odd window.
        // The second layout has to equal the first one shifted by the area's position, with no
        // panel scaled or rounded differently.
        editor.setSize (c.area.getWidth(), c.area.getHeight());
        const auto expected = panelBounds (c.area.getPosition());

        editor.setSize (c.width, c.height);
        EXPECT_EQ (panelBounds ({}), expected) << c.width << " x " << c.height;

        for (auto* child : editor.getChildren())
        {
            const auto bounds = child->getBounds();
            EXPECT_TRUE (c.area.contains (bounds) || dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr)
                << bounds.toString() << " lies outside the area";
        }

        // What is remembered is the area, not the window the host chose: 810 x 500 for a window of
        // 1400 x 500, so that a reopened editor has no empty bands.
        EXPECT_EQ (rig.getProcessor().getSavedEditorWidth(), c.area.getWidth());
        EXPECT_EQ (rig.getProcessor().getSavedEditorHeight(), c.area.getHeight());

        const auto picture = editor.createComponentSnapshot (editor.getLocalBounds());
        // Samples the middle of the bands beside the area. For 1400 x 500 that is x = 147 in the
        // left band and x = 1252 in the right one, which starts at 1105; for 735 x 950 it is y =
        // 124 above and y = 825 below.
        EXPECT_EQ (picture.getPixelAt (c.area.getX() / 2, c.area.getY() / 2), SillyColors::charcoal);
        EXPECT_EQ (picture.getPixelAt (c.width - 1 - c.area.getX() / 2, c.height - 1 - c.area.getY() / 2),
                   SillyColors::charcoal);
    }
}

TEST (Editor, ResizesByItsCornerAndRemembers)
{
    EditorRig rig;
    auto& corner = rig.get<juce::ResizableCornerComponent>();
    // A JUCE resize corner takes the mouse only towards its lower right, hence a point near that
    // end rather than its centre.
    rig.mouse.moveTo (corner, { 15, 15 });
    rig.mouse.press();
    // The drag is purely horizontal, so the new height can only come from the ratio: 735 + 245 =
    // 980, and 980 / 1.62 rounds to 605.
    rig.mouse.moveBy ({ 245, 0 });
    rig.mouse.release();

    rig.closeEditor();
    EXPECT_EQ (rig.editor().getLocalBounds().toString(), "0 0 980 605");
}

// What a host hears as "the project needs saving": a change of the state that no parameter shows.
struct ProjectChanges : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        // One notification counts at most once, and only if it carries the flag for state outside
        // the parameters; other changes, such as latency or parameter info, are left out.
        count += details.nonParameterStateChanged ? 1 : 0;
    }

    int count = 0;
};

TEST (Editor, TellsTheHostOfWhatItMayNotFollowAndOfNothingElse)
{
    put (userFile ("PluginPresets/Labels.vrl"),
         "<valuetree><PARAM id='A.HDR.VLM' value='0' M2.LBL='Bass'/></valuetree>");
    juce::Desktop::setMousePosition ({});
    Rig rig;
    ProjectChanges changes;
    // Listening starts before the first restore and the first opening, so that a notice sent by
    // either of them would show in the count.
    rig.getProcessor().addListener (&changes);
    Mouse mouse;
    // Looks the label up on each call, since the editor is closed and reopened during the test and
    // a kept reference would dangle.
    const auto label = [&]() -> juce::Label&
    { return find<juce::Label> (find<MacroSlider> (rig.openEditor().getEditor(), "MR_13")); };
    // Renames as a user does: double click, type, Return. The ASSERT leaves only this lambda, not
    // the test, and protects the lines that use the field.
    const auto rename = [&] (const juce::String& name)
    {
        mouse.doubleClick (label(), centreOf (label()));
        auto* field = label().getCurrentTextEditor();
        ASSERT_NE (field, nullptr);
        field->setText (name);
        field->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        EXPECT_TRUE (pumpUntil ([&] { return ! label().isBeingEdited(); }));
        EXPECT_EQ (label().getText(), name);
    };

    // A size that does not fit, which opening corrects.
    rig.setState (chunkOf ("<valuetree><PARAM id='A.HDR.VLM' value='-6' M2.LBL='Keys'/>"
                           "<lastSize width='1000' height='500'/></valuetree>"));
    rig.openEditor();
    pump (50);
    EXPECT_EQ (label().getText(), "Keys");
    EXPECT_EQ (rig.openEditor().getEditor().getHeight(), 617);

    rig.setState (chunkOf ("<valuetree><PARAM id='A.HDR.VLM' value='0' M2.LBL='Pad'/></valuetree>"));
    // The label follows a restored state only once the message loop has run, so the text is waited
    // for, not read at once.
    EXPECT_TRUE (pumpUntil ([&] { return label().getText() == "Pad"; }));
    rig.getProcessor().getPresetManager().loadPreset ("Labels");
    EXPECT_TRUE (pumpUntil ([&] { return label().getText() == "Bass"; }));
    rig.closeEditor();
    rig.openEditor();

    // As a workstation does when it shows the window.
    auto& editor = rig.openEditor().getEditor();
    const auto shown = editor.getBounds();
    // Shrinks the window to one pixel and puts it back, which must not pass for a resize by the
    // user.
    editor.setSize (1, 1);
    editor.setBounds (shown);
    // Long enough for a delayed notice to arrive; without the wait, a count of 0 would prove
    // nothing.
    pump (700);
    EXPECT_EQ (changes.count, 0) << "restoring, loading and opening";

    rename ("lost");
    EXPECT_EQ (changes.count, 1);
    rename ("lost");
    EXPECT_EQ (changes.count, 1) << "a rename that keeps the name";

    // Which a host may not follow, since it cannot automate it.
    mouse.click (find<juce::Button> (rig.openEditor().getEditor(), "G_0BGC.SINGLE"));
    EXPECT_EQ (changes.count, 2) << "a toggle";
    auto& graph = find<BezierGraphComponent> (rig.openEditor().getEditor(), "G_0");
    // The flat line fills the slots P00_ and P01_, so P02_ is the one that a third node switches
    // on.
    const auto nodesBefore = rig.getParameter ("G_0P02_.Act");
    mouse.click (graph, { 0.3f * (float) graph.getWidth(), 0.2f * (float) graph.getHeight() });
    EXPECT_EQ (changes.count, 2) << "a click on a graph that changes nothing";
    // At half the height the click lands on the flat line and adds a node. Several parameters
    // change, yet the count may rise by one only.
    mouse.click (graph, { 0.3f * (float) graph.getWidth(), 0.5f * (float) graph.getHeight() });
    ASSERT_NE (rig.getParameter ("G_0P02_.Act"), nodesBefore);
    EXPECT_EQ (changes.count, 3) << "a node added to a graph";
    rig.openEditor().getEditor().keyPressed (juce::KeyPress ('z', Modifiers::ctrlModifier, 0));
    ASSERT_EQ (rig.getParameter ("G_0P02_.Act"), nodesBefore);
    EXPECT_EQ (changes.count, 4) << "an undo";

    // Five moves of 20 pixels make five sizes within one press. They have to reach the host as a
    // single notice.
    const auto dragCorner = [&]
    {
        auto& corner = find<juce::ResizableCornerComponent> (rig.openEditor().getEditor());
        mouse.moveTo (corner, { 15, 15 });
        mouse.press();

        for (int step = 0; step < 5; ++step)
            mouse.moveBy ({ 20, 0 });

        mouse.release();
    };

    dragCorner();
    EXPECT_TRUE (pumpUntil ([&] { return changes.count == 5; }));
    // Waits on after the notice has come, to catch a second one for the same drag.
    pump (700);
    EXPECT_EQ (changes.count, 5) << "a drag through five sizes";

    rig.closeEditor();
    rig.openEditor();
    // Lets anything that the opening itself may have set off run out, so that the next notice can
    // only stem from the drag.
    pump (700);
    dragCorner();
    rig.closeEditor();
    // Checked without pumping: closing has to deliver a pending notice itself, or the new size
    // would be lost to the host.
    EXPECT_EQ (changes.count, 6) << "closing at once after a resize";

    rig.openEditor();
    pump (700);
    rig.closeEditor();
    pump (20);
    EXPECT_EQ (changes.count, 6) << "closing";
    // The listener is declared after the rig and so destroyed before it; left registered, the
    // processor would keep a dangling pointer.
    rig.getProcessor().removeListener (&changes);
}

TEST (Editor, CtrlZTakesBackAKnobEditAndNothingElse)
{
    EditorRig rig;
    auto& knob = rig.get<BindableSliderComponent> (filterCutoff).knob;
    // Sends the key through the window's peer, the way a real key press arrives, and returns
    // whether anything in the editor used it.
    const auto press = [&] (const char* key)
    { return knob.getPeer()->handleKeyPress (juce::KeyPress::createFromDescription (key)); };
    const auto before = rig.getAllValues();

    rig.mouse.drag (knob, centreOf (knob), { 0, 220 });
    EXPECT_NEAR (rig.getParameter (filterCutoff), 0.5f, 0.001f);

    // The first undo restores the knob. The second finds no edit of the user's left and must not
    // undo the values the editor opened with.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE (press ("ctrl + z"));
        EXPECT_EQ (rig.getAllValues(), before);
    }

    EXPECT_TRUE (press ("ctrl + l"));
    // An unused key is reported as such to the window, so the space bar stays available outside
    // the editor.
    EXPECT_FALSE (press ("spacebar"));
}

// The state takes in edits only at its next write, up to half a second after them: here, no sooner than the undo key.
TEST (Editor, CtrlZTakesBackOneGestureHoweverSoonItFollowedTheLast)
{
    EditorRig rig;
    // Returns a function instead of clicking, so that the table of cases can hold it. The id is
    // copied into it because the parameter no longer exists when the function runs.
    const auto toggle = [&] (const char* id) { return [&rig, id] { rig.mouse.click (rig.get<juce::Button> (id)); }; };
    const auto turnCutoff = [&]
    {
        auto& knob = rig.get<BindableSliderComponent> (filterCutoff).knob;
        rig.mouse.drag (knob, centreOf (knob), { 0, -40 });
    };
    const auto dragNode = [&]
    {
        auto& graph = rig.get<BezierGraphComponent> ("G_0");
        const Position size ((float) graph.getWidth(), (float) graph.getHeight());
        // Moves right by a tenth of the width and up by a fifth of the height, so one undo has to
        // bring back both coordinates.
        rig.mouse.drag (graph, size * Position (0.5f, 0.5f), size * Position (0.1f, -0.2f));
    };
    const auto undo = [&] { rig.editor().keyPressed (juce::KeyPress ('z', Modifiers::ctrlModifier, 0)); };

    // The drop boxes that the drag shows change the state without undo.
    const auto toggleThenDropTileOnNoSlot = [&]
    {
        toggle ("G_0BGC.SINGLE")();
        rig.mouse.carry (rig.get<Envelop> ("G_0"), rig.get<BezierGraphComponent> ("G_0"));
        rig.mouse.release();
    };
    const auto turnCutoffAcrossASave = [&]
    {
        auto& knob = rig.get<BindableSliderComponent> (filterCutoff).knob;
        rig.mouse.moveTo (knob);
        rig.mouse.press();
        rig.mouse.moveBy ({ 0, -20 });
        // Writes the state in the middle of the drag, as a host that saves does. The halves before
        // and after it still have to be one undo step.
        rig.getState();
        rig.mouse.moveBy ({ 0, -20 });
        rig.mouse.release();
    };

    const struct
    {
        const char* name;
        std::function<void()> first, second;
    } cases[] {
        { "two toggles", toggle ("G_0BGC.SINGLE"), toggle ("G_0BGC.DIR") },
        { "a toggle, then a knob", toggle ("G_0BGC.DIR"), turnCutoff },
        { "a node's two coordinates, then a toggle", dragNode, toggle ("G_0BGC.SNAP") },
        { "a toggle and a tile dropped on no slot, then a toggle", toggleThenDropTileOnNoSlot, toggle ("G_0BGC.DIR") },
        { "a knob turned while the host saved, then a toggle", turnCutoffAcrossASave, toggle ("G_0BGC.SNAP") },
    };

    for (const auto& c : cases)
    {
        // Writes out pending edits first, so that the case before does not merge with the first
        // gesture of this one.
        rig.getState();
        const auto before = rig.getAllValues();
        c.first();
        const auto afterFirst = rig.getAllValues();
        // Both gestures must really change something, or the undo checks below would pass without
        // testing anything.
        ASSERT_NE (afterFirst, before) << c.name;
        c.second();
        ASSERT_NE (rig.getAllValues(), afterFirst) << c.name;

        // Two undos for two gestures: merged gestures would fail the first check, and a gesture
        // split into several steps would fail one of the two.
        undo();
        EXPECT_EQ (rig.getAllValues(), afterFirst) << c.name;
        undo();
        EXPECT_EQ (rig.getAllValues(), before) << c.name;
    }
}

TEST (Editor, ShowsTheSelectedGraph)
{
    EditorRig rig;

    // Joins the ids of all graphs that are both visible and running their timer, so two at once
    // would read "G_0G_1" and fail the comparison.
    const auto shown = [&]
    {
        juce::String ids;

        for (const auto* id : { "G_0", "G_1", "G_2", "G_3" })
            if (auto& graph = rig.get<BezierGraphComponent> (id); graph.isShowing() && graph.isTimerRunning())
                ids += id;

        return ids;
    };

    EXPECT_EQ (shown(), "G_0");
    rig.mouse.click (rig.get<Envelop> ("G_2"));
    EXPECT_TRUE (pumpUntil ([&] { return shown() == "G_2"; }));
    // With this value none of the four graphs is shown, and so none may be visible with its timer
    // running.
    rig.setParameter ("G.SCT", 7);
    EXPECT_TRUE (pumpUntil ([&] { return shown().isEmpty(); }));
}

TEST (Editor, PlaybackTogglesSwitchTheirParameters)
{
    EditorRig rig;

    for (const auto* id : { "G_0BGC.RETRIG", "G_0BGC.SINGLE", "G_0BGC.DIR", "G_0BGC.TMPLCK", "G_0BGC.MIDI.RETRIG" })
    {
        // Compares with the value before the click, so the check holds whether a toggle starts at
        // 0 or at 1.
        const auto before = rig.getParameter (id);
        rig.mouse.click (rig.get<juce::Button> (id));
        EXPECT_EQ (rig.getParameter (id), 1.0f - before) << id;
    }
}

TEST (Editor, TheHelpBarExplainsWhatTheMouseIsOver)
{
    EditorRig rig;
    auto& label = find<juce::Label> (rig.get<HelpComponent>());

    const std::pair<juce::Component*, const char*> cases[] {
        { &rig.get<LogoContainer>(), "Version 1.0.0" },
        { &rig.get<juce::Button> ("PRST.ID.NXT"), "Selects the next preset." },
        { &rig.get<BindableComponent> (filterGain), "Set the gain of the filter." },
        { &rig.get<juce::Button> ("G_0BGC.SNAP"), "Snap the points to the grid." },
        { &rig.get<HelpComponent>(), "" },
        { &rig.get<Envelop> ("G_1"), "An LFO Envelop to bind" },
        { &rig.get<BezierGraphComponent> ("G_0"), "Alt to set the bend." },
    };

    for (const auto& [component, text] : cases)
    {
        rig.mouse.moveTo (*component);
        const juce::String start (text);
        // Every text starts with an empty string, so the entry without a hint needs a check of its
        // own: the label has to be empty.
        EXPECT_TRUE (pumpUntil (
            [&] { return start.isEmpty() ? label.getText().isEmpty() : label.getText().startsWith (start); }))
            << text;
    }

    HelpMessage (rig.shared()).postWarning ("Warning: test.");
    EXPECT_TRUE (pumpUntil ([&] { return label.findColour (juce::Label::textColourId) == juce::Colours::red; }));
}

// A host's close button is no press that the framework sees, so only the editor tells the two warnings apart.
// As a workstation on Linux does, two editors in windows of the host's, side by side.
TEST (Editor, TheHoverStaysInItsWindowWhereTheHostEmbedsTwoEditors)
{
    installSkin();
    const auto& display = VirtualDisplay::get();
    // The windows do not overlap: the first ends at x = 20 + 735 = 755 and the second starts at
    // 820.
    const VirtualDisplay::Area areas[] { { 20, 20, 735, 454 }, { 820, 500, 735, 454 } };
    struct Embedded
    {
        // The order matters: members are destroyed in reverse, so the editor goes before the
        // processor it belongs to. The window is a plain handle that has to be destroyed by hand.
        Rig rig;
        std::unique_ptr<juce::AudioProcessorEditor> editor { rig.getProcessor().createEditor() };
        void* window = nullptr;
    } embedded[2];

    for (size_t i = 0; i < 2; ++i)
    {
        embedded[i].window = display.createWindow (areas[i]);
        // Given a native window, JUCE makes the editor's own window a child of it, as a plugin's
        // is in a host.
        embedded[i].editor->addToDesktop (0, embedded[i].window);
        embedded[i].editor->setVisible (true);
    }

    ASSERT_TRUE (pumpUntil ([&] { return embedded[0].editor->isShowing() && embedded[1].editor->isShowing(); }));

    // Moves the real pointer of the display, not a simulated mouse, so each step is pumped to let
    // the window system's events arrive. The place is worked out in the editor's coordinates and
    // then offset by the window's position.
    const auto hoverOnSave = [&] (size_t i)
    {
        auto& editor = *embedded[i].editor;
        const auto place = editor.getLocalPoint (&find<juce::Button> (editor, "PRST.ID.SVE"),
                                                 centreOf (find<juce::Button> (editor, "PRST.ID.SVE")).toInt());

        // Into the window from outside it, and on.
        display.movePointer (areas[i].x - 10, areas[i].y + place.y);
        pump (30);
        display.movePointer (areas[i].x + place.x - 2, areas[i].y + place.y);
        pump (30);
        display.movePointer (areas[i].x + place.x, areas[i].y + place.y);
        pump (150);
    };

    const auto hints = [&] {
        return std::vector<juce::String> { embedded[0].rig.shared().helpText, embedded[1].rig.shared().helpText };
    };

    // The framework lists the editor opened last first, and a click the one clicked.
    for (const auto* order : { "as opened", "with the first brought to the front" })
    {
        hoverOnSave (0);
        EXPECT_EQ (hints()[0], "Save the preset.") << order;
        EXPECT_NE (hints()[1], "Save the preset.") << order;

        hoverOnSave (1);
        EXPECT_EQ (hints()[1], "Save the preset.") << order;
        EXPECT_NE (hints()[0], "Save the preset.") << order;

        // Changes the order of the windows for the second round without asking for the keyboard
        // focus.
        embedded[0].editor->getPeer()->toFront (false);
    }

    for (auto& e : embedded)
    {
        // The editor's window lives inside the host's, so the editor has to go first.
        e.editor.reset();
        display.destroyWindow (e.window);
    }
}

TEST (Editor, AWarningStandsOnlyInTheEditorThatShowedIt)
{
    EditorRig rig;
    // Finds the label on every call, because the test replaces the editor halfway.
    const auto helpLine = [&]() -> auto&
    {
        return find<juce::Label> (rig.get<HelpComponent>());
    };
    const auto isRed = [&] { return helpLine().findColour (juce::Label::textColourId) == juce::Colours::red; };

    rig.mouse.moveTo (rig.get<juce::Button> ("PRST.ID.SVE"));
    HelpMessage (rig.shared()).postWarning ("Warning: can not save over factory presets.");
    EXPECT_TRUE (pumpUntil (isRed));

    // The warning is still standing when the editor closes. The shared data it was posted to
    // outlives the editor, so the new one must not take the warning up again.
    rig.closeEditor();
    rig.openEditor();
    rig.mouse.moveTo (rig.get<juce::Button> ("PRST.ID.SVE"));
    EXPECT_TRUE (pumpUntil ([&] { return helpLine().getText() == "Save the preset." && ! isRed(); }))
        << helpLine().getText();
}

TEST (Editor, TheHelpBarKeepsTheLastHintWhereNothingHasOne)
{
    EditorRig rig;
    auto& snap = rig.get<juce::Button> ("G_0BGC.SNAP");
    auto& snapCell = *snap.findParentComponentOfClass<ControlCell>();

    const struct
    {
        juce::Component &control, &background;
        Position where;
    } cases[] {
        { rig.get<juce::Button> ("PRST.ID.NXT"), rig.get<PresetsContainer>(), { 2, 2 } },
        { snap, snapCell, { 0.5f * (float) snapCell.getWidth(), 0.2f * (float) snapCell.getHeight() } },
    };

    for (const auto& c : cases)
    {
        // Makes sure that the point hits the background itself and not a child of it, which could
        // have a hint of its own.
        ASSERT_EQ (c.background.getComponentAt (c.where), &c.background);
        rig.mouse.moveTo (c.control);
        const auto hint = rig.helpText();
        // Without this, two empty texts would count as a hint that was kept.
        ASSERT_TRUE (hint.isNotEmpty());

        rig.mouse.moveTo (c.background, c.where);
        EXPECT_EQ (rig.helpText(), hint);
    }
}

TEST (Editor, AValueHintShowsOnlyOverItsControlOrWhileItIsDragged)
{
    EditorRig rig;
    rig.mouse.moveTo (rig.get<LogoContainer>());
    const auto logoHint = rig.helpText();

    // Changes values while the mouse rests on the logo; none of them may replace the logo's hint.
    rig.set ({ { "G_0BGC.TMPLCK", 0 }, { "G_0BGC.RATE", 0.9 }, { macro1, 0.9 }, { filterCutoff, 0.7 } });
    EXPECT_EQ (rig.helpText(), logoHint);

    auto& knob = rig.get<BindableSliderComponent> (macro1).knob;
    rig.mouse.moveTo (knob);
    rig.mouse.press();
    // Far enough to leave the knob and to reach its top value from 0.9, so the hint has to follow
    // the drag and not the hover.
    rig.mouse.moveBy ({ 0, -400 });
    EXPECT_EQ (rig.helpText(), "100% ") << "dragged up beyond the knob";
    rig.mouse.release();
}

TEST (Editor, ClosesWithACalloutAMenuOrADialogOpen)
{
    // Each entry opens one kind of modal component: two callouts, a menu and two save dialogs.
    const std::function<void (EditorRig&)> openers[] {
        [] (EditorRig& rig) { rig.mouse.ctrlClick (rig.get<DropBox> (cutoffSource)); },
        [] (EditorRig& rig) { rig.mouse.ctrlClick (rig.get<DropBox> ("G_0BGC.RATE.ID.L")); },
        [] (auto& rig) { rig.mouse.click (rig.template get<juce::ComboBox> (filterType)); },
        [] (auto& rig) { openSaveDialog (rig, "PRST.ID.SVE"); },
        [] (auto& rig) { openSaveDialog (rig, "G_0GRPH.PRST.ID.SVE"); },
    };

    for (const auto& open : openers)
    {
        {
            EditorRig rig ({ { cutoffSource, 1 }, { "G_0BGC.RATE.ID.L", 1 } });

            // A second instance in the same process, whose editor closes first and must leave this
            // one's modal component open.
            Rig other;
            std::unique_ptr<juce::AudioProcessorEditor> otherEditor (other.getProcessor().createEditor());

            open (rig);
            // A SafePointer turns null when its component is deleted, so the checks after the
            // other editor has closed cannot touch a deleted one.
            const juce::Component::SafePointer opened (waitForModal());
            ASSERT_NE (opened, nullptr);

            // At once, and off screen: the framework itself closes callouts and menus a moment after the process
            // loses the keyboard focus, which a test display now and then takes away.
            otherEditor.reset();
            ASSERT_NE (opened, nullptr);
            EXPECT_TRUE (opened->isCurrentlyModal()) << "another instance's editor closes only its own";
            rig.closeEditor();
        }

        // The rig is gone by now, but components may still be waiting for deletion on the message
        // loop, hence the wait until the desktop is empty.
        EXPECT_TRUE (pumpUntil ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }));
    }
}
