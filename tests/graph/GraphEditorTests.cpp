/*
 * Checks the gestures that edit a curve, in the main graph and in the smaller one of a callout, by
 * playing them with the mouse and reading the nodes back from the parameters. A templated helper
 * turns shares of the component's size into mouse positions and holds the scenarios that both
 * editors have to pass; two fixtures set it up, one per editor. Positions and node heights count
 * from the top, so a node at y = 0 plays the highest value.
 */
#include "graph/BezierCalloutGraphComponent.h"
#include "support/EditorRig.h"

using namespace Corvanta;
using namespace Corvanta::Testing;

namespace
{
constexpr int alt = Modifiers::altModifier, ctrl = Modifiers::ctrlModifier, shift = Modifiers::shiftModifier;

/** Works on a graph's or a response curve's editor in shares of its size, and reads the result from the parameters. */
template <typename Editor>
struct Hand
{
    // Also used for distances, as it only scales: a share of (0.5, 0.1) of a 600 x 300 graph is
    // (300, 30).
    Position at (Position share) const
    {
        return share * Position ((float) graph.getWidth(), (float) graph.getHeight());
    }

    // Runs the timer callback by hand, so that the graph has seen the keys before the next gesture
    // instead of some time later.
    void hold (int keys)
    {
        rig.mouse.hold (keys);
        graph.timerCallback();
    }

    void click (Position share) { rig.mouse.click (graph, at (share)); }
    void doubleClick (Position share) { rig.mouse.doubleClick (graph, at (share)); }
    void drag (Position from, Position to) { rig.mouse.drag (graph, at (from), at (to - from)); }

    // Builds the parameter's id from the graph, the node and the suffix, for instance "G_0" +
    // "P02_" + ".Act".
    float read (int node, const char* suffix) const
    {
        return rig.getParameter (id + pointPiece ((size_t) node) + suffix);
    }

    // Stops at the first inactive slot, so a node behind a gap is not listed; isInOrder() finds
    // such gaps by comparing with the graph's own count.
    Nodes nodes() const
    {
        Nodes active;

        for (int i = 0; i < graph.getPoints().capacity && read (i, ".Act") > 0.0f; ++i)
            active.push_back ({ read (i, ".X"), read (i, ".Y"), read (i, ".ZY") });

        return active;
    }

    void expectNodes (const Nodes& expected, float tolerance = 0.005f) const
    {
        const auto actual = nodes();
        // Leaves early if the counts differ, since the loop below indexes both lists.
        ASSERT_EQ (actual.size(), expected.size());

        for (size_t i = 0; i < actual.size(); ++i)
        {
            EXPECT_NEAR (actual[i].x, expected[i].x, tolerance) << "node " << i;
            EXPECT_NEAR (actual[i].y, expected[i].y, tolerance) << "node " << i;
            // A bend shapes the segment that ends at its node. None ends at the first node, so its
            // bend is compared with itself and passes.
            EXPECT_NEAR (actual[i].bend, i > 0 ? expected[i].bend : actual[i].bend, tolerance) << "node " << i;
        }
    }

    // Holds if the active slots have no gap, there are at least two nodes, the ends sit at x = 0
    // and x = 1, and x never falls from one node to the next.
    bool isInOrder() const
    {
        const auto active = nodes();

        return (int) active.size() == graph.getPoints().countActivePoints() && active.size() >= 2
               && active.front().x <= 0.0f && active.back().x >= 1.0f
               && std::ranges::is_sorted (active, {}, &BezierGraph::Node::x);
    }

    void playAtRandom (int numGestures)
    {
        // The fixed seed makes every run play the same gestures, so a failure at a given number
        // can be repeated.
        juce::Random random (3);
        const auto anywhere = [&] { return Position (0.99f * random.nextFloat(), 0.97f * random.nextFloat()); };

        for (int i = 0; i < numGestures; ++i)
        {
            const auto active = nodes();
            const auto node = active[(size_t) random.nextInt ((int) active.size())];
            // Half of the gestures start on a node. The factors just below 1 keep the press inside
            // the component, as a node at x = 1 lies on its far edge, which is outside.
            const auto start = random.nextBool() ? anywhere() : Position (0.995f * node.x, 0.97f * node.y);

            // Half of the entries hold no key, so plain gestures come up most often.
            hold (std::array { 0, 0, 0, shift, alt, ctrl | alt }[(size_t) random.nextInt (6)]);

            // Half are drags, a quarter clicks and a quarter double clicks. A drag may end outside
            // the graph, between -0.2 and 0.99 * 1.4 - 0.2 = 1.19 of its width, which tests the
            // limits.
            if (const auto gesture = random.nextInt (4); gesture < 2)
                drag (start, anywhere() * 1.4f - Position (0.2f, 0.2f));
            else
                gesture == 2 ? click (start) : doubleClick (start);

            ASSERT_TRUE (isInOrder()) << "gesture " << i;
        }
    }

    /** Each node in turn: a double click neither removes nor adds one, nor leaves a removal for the undo key. */
    void doubleClickEachNode (const Nodes& drawn)
    {
        rig.drawCurve (id, drawn);
        rig.getState(); // which brings the edits into the history, as the framework's timer does
        // Puts one known step into the history. The single undo after the loop has to take back
        // this drag, which shows that the double clicks left no step of their own.
        drag ({ drawn[1].x, drawn[1].y }, { drawn[1].x, drawn[1].y + 0.1f });
        rig.getState();
        const auto dragged = nodes();

        for (const auto& node : dragged)
        {
            click ({ std::min (node.x, 0.995f), node.y });
            rig.getState(); // so that a removal has reached the history
            rig.mouse.clickAgain();
            expectNodes (dragged, 1.0e-6f);
        }

        rig.editor().keyPressed (juce::KeyPress ('z', ctrl, 0));
        expectNodes (drawn, 1.0e-6f);

        // On the line, where the first click adds a node, the second adds no other.
        auto withOneMore = drawn;
        // Goes in before the last node, halfway between 0.75 and 1 on the straight part, and with
        // the neutral bend 0.5.
        withOneMore.insert (withOneMore.end() - 1, { 0.875f, 0.5f, 0.5f });
        doubleClick ({ 0.875f, 0.5f });
        expectNodes (withOneMore);
    }

    /** A press on a middle node removes it only if the pointer never went past the drag threshold: a drag, also a
        fine one, that comes back to the pixel where it was pressed leaves every node where it was.
    */
    void dragAwayAndBack (const Nodes& drawn)
    {
        const Position node { drawn[2].x, drawn[2].y };

        for (const auto keys : { 0, shift })
        {
            rig.drawCurve (id, drawn);
            hold (keys);
            rig.mouse.moveTo (graph, at (node));
            rig.mouse.press();

            // The steps add up to zero but pass through 40 pixels, well away from the press.
            for (const auto step : { 20.0f, 20.0f, -20.0f, -20.0f })
                rig.mouse.moveBy ({ step, 0.0f });

            rig.mouse.release();
            SCOPED_TRACE (keys == shift ? "with Shift" : "without a key");
            expectNodes (drawn);
        }

        // Shift is still down from the loop. A plain click then shows that this very node can be
        // removed, so its survival above was due to the drag.
        hold (0);
        click (node);
        auto removed = drawn;
        removed.erase (removed.begin() + 2);
        expectNodes (removed);
    }

    /** Shift slows a node tenfold, also the last one, but not the height of one stacked on another. */
    void dragFinely()
    {
        // With Shift, 0.3 of movement takes the last node from 0.5 to 0.53 only, while the stacked
        // node goes all the way from 0.2 to 0.3.
        rig.drawCurve (id, { { 0, 0.5f, 0.5f }, { 0, 0.2f, 0.5f }, { 1, 0.5f, 0.5f } });
        hold (shift);
        drag ({ 0.995f, 0.5f }, { 0.995f, 0.8f });
        drag ({ 0, 0.2f }, { 0, 0.3f });
        EXPECT_NEAR (read (2, ".Y"), 0.53f, 0.005f) << "the last node, which the parked nodes at x = 1 do not stack";
        EXPECT_NEAR (read (1, ".Y"), 0.3f, 0.005f) << "a node stacked on the first";
    }

    /** With the R key really down, since the editor asks the system for it. */
    void randomise()
    {
        // The key goes to the window that has the focus, so the graph's window has to take it
        // before xdotool presses the key.
        graph.getPeer()->grabFocus();
        ASSERT_EQ (std::system ("xdotool keydown r"), 0);
        ASSERT_TRUE (pumpUntil ([] { return juce::KeyPress::isKeyCurrentlyDown ('R'); }));
        hold (ctrl | shift);
        doubleClick ({ 0.3f, 0.1f });
        ASSERT_EQ (std::system ("xdotool keyup r"), 0);
    }

    EditorRig& rig;
    Editor& graph;
    juce::String id;
};

struct GraphGestures : testing::Test
{
    // Declared before the hand, whose initialiser finds the graph in it.
    EditorRig rig;
    Hand<BezierGraphComponent> hand { rig, rig.get<BezierGraphComponent> ("G_0"), "G_0" };
};

struct CurveGestures : testing::Test
{
    MiniBezierGraphComponent& openCallout()
    {
        // Ctrl-clicking the drop box opens the callout as a modal component, in which the small
        // graph is then found.
        rig.mouse.ctrlClick (rig.get<DropBox> ("G_0BGC.RATE.ID.R"));
        return find<MiniBezierGraphComponent> (*waitForModal());
    }

    EditorRig rig { { { "G_0BGC.RATE.ID.R", 12 } } };
    // Opening the callout is part of this initialiser, so the rig, with its drop box already set,
    // has to be declared first.
    Hand<MiniBezierGraphComponent> hand { rig, openCallout(), "MG.G_0BGC.RATE.ID.R.G." };
};

const Nodes flatLine { { 0, 0.5f, 0.5f }, { 1, 0.5f, 0.5f } };

/** A bent node, and one on a straight line, which its removal would leave under the mouse. */
const Nodes bentAndStraight {
    { 0, 0.5f, 0.5f }, { 0.2f, 0.2f, 0.8f }, { 0.5f, 0.5f, 0.3f }, { 0.75f, 0.5f, 0.5f }, { 1, 0.5f, 0.5f }
};
} // namespace

TEST_F (GraphGestures, AddDragAndRemove)
{
    hand.expectNodes (flatLine);
    // Off the line, a single click adds nothing. On the line it does, and a double click adds a
    // node at any height.
    hand.click ({ 0.5f, 0.1f });
    hand.expectNodes (flatLine);

    hand.click ({ 0.7f, 0.5f });
    hand.doubleClick ({ 0.25f, 0.2f });
    hand.expectNodes ({ flatLine[0], { 0.25f, 0.2f, 0.5f }, { 0.7f, 0.5f, 0.5f }, flatLine[1] });

    // The node passes its neighbour at 0.7 and so changes places with it in the list. The first
    // node, dragged to (0.3, -0.2), keeps x = 0 and stops at y = 0.
    hand.drag ({ 0.25f, 0.2f }, { 0.9f, 0.8f });
    hand.drag ({ 0.005f, 0.5f }, { 0.3f, -0.2f });
    hand.expectNodes ({ { 0, 0, 0.5f }, { 0.7f, 0.5f, 0.5f }, { 0.9f, 0.8f, 0.5f }, flatLine[1] });

    hand.hold (shift);
    // A tenth of the movement counts: 0.9 - 0.05 = 0.85 and 0.8 - 0.05 = 0.75. The clicks after it
    // remove the middle node but not the last one.
    hand.drag ({ 0.9f, 0.8f }, { 0.4f, 0.3f });
    hand.hold (0);
    hand.click ({ 0.7f, 0.5f });
    hand.click ({ 0.995f, 0.5f });
    hand.expectNodes ({ { 0, 0, 0.5f }, { 0.85f, 0.75f, 0.5f }, flatLine[1] });
    // The slot that the removal freed is parked at x = 1.
    EXPECT_EQ (hand.read (3, ".X"), 1.0f);

    rig.editor().keyPressed (juce::KeyPress ('z', ctrl, 0));
    EXPECT_TRUE (hand.isInOrder());
}

TEST_F (GraphGestures, SnapFollowsTheGridAndKeepsHoldOfItsNode)
{
    hand.click ({ 0.1f, 0.5f });
    hand.click ({ 0.4f, 0.5f });
    rig.mouse.click (rig.get<juce::Button> ("G_0BGC.SNAP"));
    rig.get<juce::ComboBox> ("G_0BGC.GRDMODE").setText ("4", juce::sendNotificationSync);

    // Half way it snaps past its neighbour, to where the mouse is not.
    hand.drag ({ 0.1f, 0.5f }, { 0.8f, 0.2f });
    // A grid of 4 has steps of 0.25, so (0.8, 0.2) becomes (0.75, 0.25). Midway, x = 0.45 snaps to
    // 0.5, already beyond the neighbour at 0.4.
    hand.expectNodes ({ flatLine[0], { 0.4f, 0.5f, 0.5f }, { 0.75f, 0.25f, 0.5f }, flatLine[1] });
}

TEST_F (GraphGestures, BendStraightenDragASegmentAndReset)
{
    rig.drawCurve ("G_0", { { 0, 1, 0.5f }, { 0.25f, 0.5f, 0.5f }, { 0.5f, 0.25f, 0.5f }, { 1, 1, 0.5f } });

    hand.hold (alt);
    // Only x picks the segment, here the one from 0.25 to 0.5, whose bend is kept at node 2.
    // Moving down by 0.3 takes it from 0.5 to 0.8.
    hand.drag ({ 0.4f, 0.2f }, { 0.4f, 0.5f });
    EXPECT_NEAR (hand.read (2, ".ZY"), 0.8f, 0.005f);
    hand.doubleClick ({ 0.4f, 0.9f });
    EXPECT_EQ (hand.read (2, ".ZY"), 0.5f);

    hand.hold (ctrl | alt);
    // Both ends of the segment move by (0.1, 0.1), and the outer nodes stay.
    hand.drag ({ 0.4f, 0.5f }, { 0.5f, 0.6f });
    hand.expectNodes ({ { 0, 1, 0.5f }, { 0.35f, 0.6f, 0.5f }, { 0.6f, 0.35f, 0.5f }, { 1, 1, 0.5f } });

    // The last segment moves up by 0.2, taking node 2 from 0.35 to 0.15 and both ends of the graph
    // from 1 to 0.8.
    hand.drag ({ 0.8f, 0.5f }, { 0.8f, 0.3f });
    hand.expectNodes ({ { 0, 0.8f, 0.5f }, { 0.35f, 0.6f, 0.5f }, { 0.6f, 0.15f, 0.5f }, { 1, 0.8f, 0.5f } });

    // Either end segment takes the far end of the loop with it, so that the loop stays closed.
    hand.drag ({ 0.2f, 0.9f }, { 0.25f, 0.7f });
    hand.expectNodes ({ { 0, 0.6f, 0.5f }, { 0.4f, 0.4f, 0.5f }, { 0.6f, 0.15f, 0.5f }, { 1, 0.6f, 0.5f } });

    hand.hold (ctrl | alt | shift);
    hand.doubleClick ({ 0.5f, 0.5f });
    hand.expectNodes (flatLine);
}

TEST_F (GraphGestures, GesturesTakeTheKeysOfTheirEvents)
{
    // The timer, which sees the keys some time after the mouse does, still sees Alt.
    hand.hold (alt);
    // Releases the keys for the mouse only; without the timer callback, the graph's own record
    // still says Alt.
    rig.mouse.hold (0);
    hand.click ({ 0.3f, 0.5f });
    hand.expectNodes ({ flatLine[0], { 0.3f, 0.5f, 0.5f }, flatLine[1] });

    // It does not see Alt yet.
    hand.hold (0);
    rig.mouse.hold (alt);
    // Bends the last segment from 0.5 to 0.8 instead of adding a node, which shows that the Alt of
    // the event counted.
    hand.drag ({ 0.6f, 0.5f }, { 0.6f, 0.8f });
    hand.expectNodes ({ flatLine[0], { 0.3f, 0.5f, 0.5f }, { 1, 0.5f, 0.8f } });

    // Nor those of a double click.
    rig.mouse.hold (ctrl | alt | shift);
    hand.doubleClick ({ 0.5f, 0.1f });
    hand.expectNodes (flatLine);
}

TEST_F (GraphGestures, DoubleClickingANodeKeepsTheGraph)
{
    hand.doubleClickEachNode (bentAndStraight);
}

TEST_F (GraphGestures, ADragBackToItsStartKeepsTheNode)
{
    hand.dragAwayAndBack (bentAndStraight);
}

TEST_F (GraphGestures, ShiftSlowsAllButStackedNodes)
{
    hand.dragFinely();
}

TEST_F (GraphGestures, RandomiseGivesElevenNodes)
{
    hand.randomise();
    EXPECT_EQ (hand.nodes().size(), 11u);
    EXPECT_TRUE (hand.isInOrder());
    EXPECT_TRUE (std::ranges::all_of (hand.nodes(), [] (auto node) { return node.bend < 0.25f; }));
}

TEST_F (GraphGestures, StopsAtFortyNodesAndStaysInOrder)
{
    // Of the 44 double clicks the first 38 fill the graph, as its two end nodes count towards the
    // forty; the rest must add nothing.
    for (int i = 1; i < 45; ++i)
        hand.doubleClick ({ (float) i / 46.0f, 0.1f + 0.4f * (float) (i % 3) });

    EXPECT_EQ (hand.nodes().size(), 40u);
    hand.playAtRandom (1500);
    rig.setParameter ("G_0BGC.SNAP", 1);
    hand.playAtRandom (500);
}

TEST_F (GraphGestures, TheDrawnCurveIsThePlayedCurve)
{
    rig.drawCurve ("G_0", { { 0, 0.9f, 0.5f }, { 0.5f, 0.1f, 0.3f }, { 1, 0.8f, 0.65f } });
    const auto picture = hand.graph.createComponentSnapshot (hand.graph.getLocalBounds());
    rig.settle();

    for (const auto phase : { 0.1f, 0.3f, 0.6f, 0.9f })
    {
        // Four beats make one pass of the graph, so phase 0.3 lies at beat 1.2.
        rig.transport = { 120.0, 4.0 * phase, false };
        rig.runBlocks (4);

        const auto column = (int) (phase * (float) picture.getWidth());
        int darkest = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
            if (picture.getPixelAt (column, y).getRed() < picture.getPixelAt (column, darkest).getRed())
                darkest = y;

        // The curve is the darkest pixel of its column. Rows count downwards and values upwards,
        // hence the subtraction from 1.
        EXPECT_NEAR (1.0f - (float) darkest / (float) picture.getHeight(), rig.shared().graphValues[0], 0.012f)
            << phase;
    }
}

TEST_F (GraphGestures, AStateRestoredOnAnotherThreadKeepsItsGraph)
{
    const Nodes drawn { { 0, 1, 0.5f }, { 0.5f, 0, 0.25f }, { 1, 1, 0.5f } };
    Rig project;
    project.drawCurve ("G_0", drawn);

    // The state is fetched on this thread, before the other one starts. This thread then waits in
    // join(), so what the restore leaves to the message loop runs only in the pumping below.
    std::thread ([&, state = project.getState()] { rig.setState (state); }).join();

    EXPECT_TRUE (pumpUntil ([&] { return rig.getParameter ("G_3P01_.Act") > 0.0f; })) << "an empty graph gets its line";
    hand.expectNodes (drawn);
}

TEST_F (CurveGestures, SnapsTo64thsAndStopsAtSevenNodes)
{
    EXPECT_EQ (hand.graph.getParentComponent()->getName(), "G1 RATE");
    hand.expectNodes ({ { 0, 1, 0.5f }, { 1, 0, 0.5f } });

    hand.drag ({ 0.5f, 0.5f }, { 0.3f, 0.2f });
    // 0.3 * 64 = 19.2 snaps to 19 and 0.2 * 64 = 12.8 to 13. The drag starts on the diagonal,
    // where the press adds the node that it moves.
    hand.expectNodes ({ { 0, 1, 0.5f }, { 19.0f / 64, 13.0f / 64, 0.5f }, { 1, 0, 0.5f } }, 1.0e-6f);

    // Three nodes exist, so four of these six double clicks reach the limit of seven and the last
    // two must add nothing.
    for (int i = 4; i < 10; ++i)
        hand.doubleClick ({ 0.1f * (float) i, i % 2 == 0 ? 0.9f : 0.6f });

    EXPECT_EQ (hand.nodes().size(), 7u);
    hand.playAtRandom (1000);
}

TEST_F (CurveGestures, DoubleClickingANodeKeepsTheCurve)
{
    hand.doubleClickEachNode (bentAndStraight);
}

TEST_F (CurveGestures, ADragBackToItsStartKeepsTheNode)
{
    hand.dragAwayAndBack (bentAndStraight);
}

TEST_F (CurveGestures, ShiftSlowsAllButStackedNodes)
{
    hand.dragFinely();
}

TEST_F (CurveGestures, RandomiseFitsSevenNodes)
{
    hand.randomise();
    // The main graph gets eleven nodes from the same gesture; here the limit of seven cuts them
    // short, and the ends still have to be in place.
    EXPECT_EQ (hand.nodes().size(), 7u);
    EXPECT_TRUE (hand.isInOrder());
}
