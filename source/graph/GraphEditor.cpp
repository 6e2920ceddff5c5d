/*
 * Edits a curve by mouse, writing straight to the parameters of its nodes. Positions are in pixels
 * while they are hit-tested and dragged, and are divided by the component's size before they are
 * stored. mouseMove works out what is under the pointer, mouseDown builds on that and records
 * where the gesture began, mouseDrag moves things from there, and mouseUp may remove a clicked
 * node before it clears the gesture. After nodes are added or moved, sortPoints puts them back in
 * order. The timer hands the hover state to the painter.
 */
#include "graph/GraphEditor.h"

namespace Corvanta
{
template <typename Points>
GraphEditor<Points>::GraphEditor (const juce::String& curveId, ParameterTree& parameters, const Traits& editorTraits)
    : tree (parameters),
      points (curveId, parameters),
      traits (editorTraits)
{
    ensureDefaultGraph();
}

template <typename Points>
bool GraphEditor<Points>::ensureDefaultGraph()
{
    // Under the lock, or a state that is half restored could pass for an empty curve.
    return tree.withState (
        [this] (auto&)
        {
            if (points.countActivePoints() >= 2)
                return false;

            points[0].set ({ 0.0f, traits.defaultStartY, 0.25f });
            points[1].set ({ 1.0f, traits.defaultEndY, 0.25f });
            points.sortPoints();
            // Segment 1 joins the two nodes, and is known by that number only once they are
            // sorted.
            straightenSegment (1);
            return true;
        });
}

template <typename Points>
void GraphEditor<Points>::resetGraph()
{
    for (int i = 0; i < Points::capacity; ++i)
        points[i].deactivatePoint();

    hoveredSegment = -1;
    ensureDefaultGraph();
}

template <typename Points>
void GraphEditor<Points>::randomiseGraph()
{
    // The index of the last node: 10 where there is room, which gives eleven nodes, or else the
    // last slot of a smaller container.
    constexpr auto lastNode = std::min (10, Points::capacity - 1);
    juce::Random random;
    random.setSeedRandomly();

    // Also deactivates the nodes beyond lastNode, which the writes below do not reach.
    resetGraph();
    points[0].set ({ 0.0f, traits.defaultStartY, 0.0f });

    for (int i = 1; i < lastNode; ++i)
    {
        const auto position = snapToGrid ({ random.nextFloat(), random.nextFloat() });
        points[i].set ({ position.x, position.y, 0.25f * random.nextFloat() });
    }

    points[lastNode].set ({ 1.0f, traits.defaultEndY, 0.0f });
    points.sortPoints();
}

// Writes into the first free slot, which is at index count because the active nodes come first,
// then swaps it down to its place. With nodes at 0, 0.3 and 1, a new one at 0.6 starts as node 3
// and ends as node 2. A full curve is left as it is.
template <typename Points>
void GraphEditor<Points>::addPointAt (Position normalised)
{
    const auto count = points.countActivePoints();

    if (count >= Points::capacity)
        return;

    points[count].set ({ normalised.x, normalised.y, straightBend });
    points.insertNewestPointSorted();
    points.sortPoints();

    // The new node split a segment, so both parts are made straight: for node 2 these are segments
    // 2 and 3. It is looked up by the mouse because sorting may have renumbered it.
    if (const auto node = hitTestPoint (mousePosition); node >= 0)
        for (auto segment = node; segment <= std::min (node + 1, Points::capacity - 1); ++segment)
            straightenSegment (segment);
}

//==============================================================================
template <typename Points>
int GraphEditor<Points>::hitTestPoint (Position position) const
{
    for (int i = 0, count = points.countActivePoints(); i < count; ++i)
        if (position.getDistanceFrom (points.getPosition (i, getSize())) < (float) pointHitRadius)
            return i;

    return -1;
}

template <typename Points>
int GraphEditor<Points>::segmentAtX (float x) const
{
    for (int i = 1, count = points.countActivePoints(); i < count; ++i)
        if (const auto segment = points.getSegment (i, getSize()); segment.x0 <= x && x <= segment.x1)
            return i;

    return -1;
}

template <typename Points>
bool GraphEditor<Points>::hitTestSegment (Position position, int segment) const
{
    // getSegment also reads the node before, so -1, for no segment, must not reach it.
    if (segment < 0)
        return false;

    juce::Path path, band;
    buildSegmentPath (path, points.getSegment (segment, getSize()));
    juce::PathStrokeType (segmentHitWidth * strokeFactor).createStrokedPath (band, path);
    return band.contains (position);
}

template <typename Points>
juce::Point<float> GraphEditor<Points>::snapToGrid (Position normalised) const
{
    const auto step = getSnapStep();

    if (! step.has_value())
        return normalised;

    // Rounds to the nearest grid line, and down from exactly halfway. With a step of 0.25, 0.3 has
    // a remainder of 0.05 and becomes 0.25, while 0.4 has 0.15, more than 0.125, and becomes 0.5.
    const auto snap = [&step] (float value)
    {
        const auto remainder = std::fmod (value, *step);
        return remainder <= 0.5f * *step ? value - remainder : value + *step - remainder;
    };

    return { snap (normalised.x), snap (normalised.y) };
}

template <typename Points>
bool GraphEditor<Points>::isStacked (int node) const
{
    // Not with the inactive nodes, which are parked at the right edge.
    for (int i = 0, count = points.countActivePoints(); i < count; ++i)
        if (i != node && std::abs (points[i].x.get() - points[node].x.get()) < traits.stackedDistance)
            return true;

    return false;
}

//==============================================================================
template <typename Points>
void GraphEditor<Points>::mouseMove (const juce::MouseEvent& event)
{
    mousePosition = event.getPosition().toFloat();
    hoveredNode = hitTestPoint (mousePosition);
    // Found by x alone, so an Alt drag can bend a segment from any height; segmentHover is the
    // stricter test, for a pointer on the line itself.
    hoveredSegment = segmentAtX (mousePosition.x);
    segmentHover = hitTestSegment (mousePosition, hoveredSegment);
}

template <typename Points>
void GraphEditor<Points>::mouseDown (const juce::MouseEvent& event)
{
    // The first click of a double click removed the node under it: the second puts it back, history and all.
    if (const auto removal = std::exchange (beforeRemoval, std::nullopt); removal && event.getNumberOfClicks() > 1)
    {
        points.restore (*removal);
        tree.cancelEdit();
    }

    tree.requestNewTransaction();
    // Named in full, so that a subclass's override does not run. It comes after the restore, so
    // that a node just put back is found.
    GraphEditor::mouseMove (event);
    downPosition = mousePosition;

    if (hoveredSegment >= 0)
        gesture.anchor = points.getSegment (hoveredSegment, getSize());

    if (segmentHover && hoveredNode < 0 && ! event.mods.isAltDown())
    {
        addPointAt (downPosition / getSize());
        // Now the same press can drag the new node, and addedOnPress keeps mouseUp from removing
        // it as a clicked one.
        hoveredNode = hitTestPoint (downPosition);
        gesture.addedOnPress = true;
    }
}

template <typename Points>
void GraphEditor<Points>::mouseDrag (const juce::MouseEvent& event)
{
    const auto offset = event.getOffsetFromDragStart().toFloat();

    if (! event.mods.isAltDown())
        return dragPoint (offset, event.mods.isShiftDown());

    if (hoveredSegment < 0)
        return;

    if (event.mods.isCtrlDown())
        return dragSegment (offset);

    // Measured from the bend at the press, so that no part of the offset is added twice. At a
    // height of 200, dragging 50 pixels down from 0.5 gives 0.75.
    points[hoveredSegment].bend.set (gesture.anchor.bend + offset.y / getSize().y);
    points.sortPoints();
}

template <typename Points>
void GraphEditor<Points>::dragPoint (Position offset, bool fine)
{
    if (hoveredNode < 0 && traits.keepsDragging)
        hoveredNode = gesture.dragNode;

    const auto node = hoveredNode;

    if (node < 0)
        return;

    const auto fineness = fine ? 0.1f : 1.0f;
    const auto speed = isStacked (node) ? Position (traits.stackedSpeed, 1.0f) : Position (fineness, fineness);
    // Only the movement since the last event is scaled, so that pressing Shift halfway changes the
    // speed without a jump: 10 more pixels at 0.1 add one. The sum is kept without the grid, or
    // moves of less than half a step would be lost.
    const auto position = gesture.dragPosition.value_or (downPosition) + (offset - gesture.lastOffset) * speed;
    const auto target = snapToGrid (position / getSize());

    gesture.dragPosition = position;
    gesture.lastOffset = offset;
    gesture.dragNode = node;

    if (isEndNode (node))
    {
        points[node].y.set (target.y);
        points.sortPoints();
        return;
    }

    points[node].moveTo (target);
    // Read back, because the parameters limit what was set and the search below compares exactly.
    const auto moved = points.getPosition (node, getSize());
    points.sortPoints();

    // Sorting may have renumbered the node, and the grid may have taken it from under the mouse.
    for (int i = 1; i < points.countActivePoints() - 1; ++i)
        if (points.getPosition (i, getSize()) == moved)
            gesture.dragNode = i;

    // With a coarse grid the node can lie beyond the hit radius. This then gives -1, and the next
    // event goes on only if keepsDragging is set.
    hoveredNode = hitTestPoint (position);
}

template <typename Points>
void GraphEditor<Points>::dragSegment (Position offset)
{
    const auto& anchor = gesture.anchor;

    points[hoveredSegment].moveTo (snapToGrid ((Position (anchor.x1, anchor.y1) + offset) / getSize()));
    points[hoveredSegment - 1].moveTo (snapToGrid ((Position (anchor.x0, anchor.y0) + offset) / getSize()));
    points.sortPoints();

    // The far end of the loop follows, so that the curve does not jump where it starts again.
    if (hoveredSegment == 1)
        points.matchEndPointY (0);
    else if (hoveredSegment == points.countActivePoints() - 1)
        points.matchEndPointY (hoveredSegment);
}

template <typename Points>
void GraphEditor<Points>::mouseUp (const juce::MouseEvent& event)
{
    // A drag back to where it started is no click. Nor is the second click of a double click, whose press put back
    // what the first one removed.
    const auto isClick = event.getNumberOfClicks() == 1 && ! event.source.hasMovedSignificantlySincePressed();

    if (isClick && hoveredNode >= 0 && ! gesture.addedOnPress)
    {
        if (const auto node = hitTestPoint (downPosition); node >= 0 && ! isEndNode (node))
        {
            tree.beginSeparateEdit();
            // Taken while the node is still there. The next press uses it up, whether or not it
            // makes a double click.
            beforeRemoval = points.getSnapshot();
            points.removePoint (node);
        }
    }

    // The pointer was hidden, and after a fine drag it is no longer over the node.
    if (gesture.dragPosition.has_value())
        juce::Desktop::setMousePosition (localPointToGlobal (*gesture.dragPosition).roundToInt());

    // Also ends the hiding of the cursor, which lasts as long as dragPosition is set.
    gesture = {};
    hoveredNode = hoveredSegment = -1;
    segmentHover = false;
}

// JUCE calls this after the second mouseUp, which has cleared the hover fields, so everything is
// found again from downPosition. On the line, the first press has already added a node, and no
// second one is added.
template <typename Points>
void GraphEditor<Points>::mouseDoubleClick (const juce::MouseEvent& event)
{
    const auto ctrlAndShift = event.mods.isCtrlDown() && event.mods.isShiftDown();

    if (ctrlAndShift && rKeyDown)
        randomiseGraph();
    else if (! event.mods.isAltDown())
    {
        // Not onto a node: a double click leaves one as it was.
        if (hitTestPoint (downPosition) < 0)
            addPointAt (downPosition / getSize());
    }
    else if (ctrlAndShift)
        resetGraph();
    else if (const auto segment = segmentAtX (downPosition.x); segment >= 0)
        straightenSegment (segment);
}

//==============================================================================
template <typename Points>
void GraphEditor<Points>::resized()
{
    syncPainter();
}

template <typename Points>
void GraphEditor<Points>::timerCallback()
{
    syncPainter();
    updateCursorAndModifiers();
    repaint();
}

template <typename Points>
void GraphEditor<Points>::syncPainter()
{
    const auto before = std::exchange (view, { getSize(), mousePosition, hoveredNode, segmentHover });

    if (before.hoveredNode != hoveredNode || before.segmentHover != segmentHover)
        hoverChanged();
}

template <typename Points>
void GraphEditor<Points>::updateCursorAndModifiers()
{
    const auto modifiers = juce::ModifierKeys::currentModifiers;
    rKeyDown = modifiers.isCtrlDown() && juce::KeyPress::isKeyCurrentlyDown ('R');

    if (gesture.dragPosition.has_value())
        setMouseCursor (juce::MouseCursor::NoCursor);
    else
        setMouseCursor (modifiers.isAltDown() ? juce::MouseCursor::DraggingHandCursor
                                              : juce::MouseCursor::NormalCursor);
}

// The method bodies are in this file, so another container type needs a line here and an extern
// one in the header.
template class GraphEditor<PointContainer>;
template class GraphEditor<MiniPointContainer>;
} // namespace Corvanta
