/*
 * Builds each icon as one path, from SVG path data or from arcs and circles round the origin, and
 * puts such paths on buttons. The units differ from icon to icon, from about 20 across to over
 * 1000, so whoever draws one has to scale it to its place.
 */
#include "style/Icons.h"

namespace Corvanta::Icons
{
namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;

juce::Path outline (const char* svgPath)
{
    return juce::Drawable::parseSVGPath (svgPath);
}

/** Wound against the outlines, so that it cuts a hole into them. */
void addHole (juce::Path& path, juce::Point<float> centre, float radius)
{
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 2.0f * pi, 0.0f, true);
    path.closeSubPath();
}

void addDisc (juce::Path& path, float radius)
{
    path.addEllipse (-radius, -radius, 2.0f * radius, 2.0f * radius);
}

/** An arrow along a circle round the origin. Angles run clockwise from the top. */
void addCurvedArrow (juce::Path& path, float from, float to, bool headAtBothEnds)
{
    // The tip reaches 5.5 units beyond the end angle, so a caller must leave that much room after
    // it.
    constexpr auto radius = 8.5f, halfShaft = 1.4f, halfHead = 4.2f, headLength = 5.5f;

    const auto at = [] (float distance, float angle)
    { return juce::Point<float>().getPointOnCircumference (distance, angle); };

    // Draws from one shoulder over the tip to the other. The side is 1 where the outline arrives
    // along the outer edge and -1 where it arrives along the inner one, which keeps the outline
    // from crossing itself.
    const auto addHead = [&] (float angle, float direction, float side)
    {
        path.lineTo (at (radius + side * halfHead, angle));
        path.lineTo (at (radius, angle) + at (headLength, angle + direction * 0.5f * pi));
        path.lineTo (at (radius - side * halfHead, angle));
    };

    const auto direction = to > from ? 1.0f : -1.0f;

    path.addCentredArc (0.0f, 0.0f, radius + halfShaft, radius + halfShaft, 0.0f, from, to, true);
    addHead (to, direction, 1.0f);
    // Runs backwards and starts no new sub-path, so that shaft and head stay one contour. Without
    // a second head, closing the path draws the blunt end.
    path.addCentredArc (0.0f, 0.0f, radius - halfShaft, radius - halfShaft, 0.0f, to, from);

    if (headAtBothEnds)
        addHead (from, -direction, -1.0f);

    path.closeSubPath();
}

/** A button's own indent is fixed in pixels, and leaves a large window's icons pressed against the bar's edge. */
juce::Path withMargin (juce::Path path)
{
    const auto bounds = path.getBounds().expanded (0.08f * path.getBounds().getHeight());
    // A sub-path of a single point paints nothing but still widens the bounds, here by 8 units on
    // each side of an icon 100 high.
    path.startNewSubPath (bounds.getTopLeft());
    path.startNewSubPath (bounds.getBottomRight());
    return path;
}
} // namespace

juce::Path magnifier()
{
    // The outer contour runs clockwise and the lens anticlockwise, so the non-zero winding rule
    // leaves the lens open. Reversing either one would fill it.
    return outline ("M866.16 778.6 L1170 1082.44 L1082.438 1170.002 L778.598 866.162"
                    "C593.208 1007.952 331.408 990.242 166.458 825.287"
                    "C-15.462 643.317 -15.462 348.387 166.458 166.467"
                    "C348.378 -15.453 643.318 -15.453 825.278 166.467"
                    "C990.228 331.417 1007.958 593.207 866.153 778.607 Z"
                    "M737.77 253.97 C604.17 120.37 387.61 120.37 254.03 253.97"
                    "C120.43 387.57 120.43 604.13 254.03 737.71 C387.63 871.31 604.19 871.26 737.77 737.71"
                    "C871.37 604.11 871.37 387.55 737.77 253.97 Z");
}

juce::Path folder()
{
    return outline ("M100 450 L1000 450 L1000 350 L509.42 350 L471.92 200 L100 200 Z"
                    "M1100 250 L1100 1100 L0 1100 L0 100 L550 100 L587.5 250 Z");
}

juce::Path floppyDisk()
{
    auto path = outline ("M168 132 H864 C871.2 132 878.4 134.4 884.4 139.2 L1054.8 273.6"
                         "C1063.2 280.8 1068 290.4 1068 302.4 V1032 A36 36 0 0 1 1032 1068 H168"
                         "A36 36 0 0 1 132 1032 V168 A36 36 0 0 1 168 132 Z M390 204 V438 H762 V204 Z");
    addHole (path, { 576.0f, 744.0f }, 156.0f);
    return path;
}

juce::Path target()
{
    juce::Path path;
    addDisc (path, 12.0f);
    addHole (path, {}, 9.8f);
    addDisc (path, 7.3f);
    addHole (path, {}, 5.1f);
    addDisc (path, 2.6f);
    return path;
}

juce::Path loop()
{
    juce::Path path;
    // The two arrows are half a turn apart. From 0.4 pi to 0.68 pi there are about 7.5 units along
    // the circle, enough for a head of 5.5.
    addCurvedArrow (path, -0.32f * pi, 0.4f * pi, false);
    addCurvedArrow (path, 0.68f * pi, 1.4f * pi, false);
    return path;
}

juce::Path oneShot()
{
    return outline ("M0 10.5 H11 V5 L20 12 L11 19 V13.5 H0 Z M21 2 H24 V22 H21 Z");
}

juce::Path oneWayArrow()
{
    juce::Path path;
    // The end lies below the start, so this arrow runs anticlockwise, from the upper right over
    // the top to the bottom.
    addCurvedArrow (path, 0.25f * pi, -pi, false);
    return path;
}

juce::Path twoWayArrow()
{
    juce::Path path;
    addCurvedArrow (path, -0.5f * pi, 0.5f * pi, true);
    return path;
}

juce::Path openPadlock()
{
    // The shackle is part of the body's contour and stands to the right, its free end stopping at
    // 10, above the body's top edge at 11.
    return outline ("M0 11 H13 V6 A6 6 0 0 1 25 6 V10 H22.4 V6 A3.4 3.4 0 0 0 15.6 6 V11 H18 V24 H0 Z"
                    "M7.7 14.5 V20.5 H10.3 V14.5 Z");
}

juce::Path closedPadlock()
{
    return outline ("M0 11 H3 V6 A6 6 0 0 1 15 6 V11 H18 V24 H0 Z M5.6 11 H12.4 V6 A3.4 3.4 0 0 0 5.6 6 Z"
                    "M7.7 14.5 V20.5 H10.3 V14.5 Z");
}

juce::Path midiSocket()
{
    auto path = outline ("M-2.6 11.7 A12 12 0 1 1 2.6 11.7 V7 H-2.6 Z");

    // Angles count from the top, so the five circles sit 45 degrees apart, from the far left over
    // the top to the far right.
    for (int pin = -2; pin <= 2; ++pin)
        addHole (path, juce::Point<float>().getPointOnCircumference (7.4f, (float) pin * 0.25f * pi), 1.9f);

    return path;
}

juce::Path magnet()
{
    return outline ("M0 6.5 H7 V13 A4 4 0 0 0 15 13 V6.5 H22 V13 A11 11 0 0 1 0 13 Z M0 0 H7 V4.8 H0 Z"
                    "M15 0 H22 V4.8 H15 Z");
}

void setFaces (juce::DrawableButton& button, const Face& off, const Face& on)
{
    std::array<juce::DrawablePath, 6> images;
    auto image = images.begin();

    // Fills the images in the order that setImages() below relies on: normal, over and down for
    // off, then the same for on.
    for (const auto* face : { &off, &on })
    {
        for (const auto colour : { face->colours.normal, face->colours.over, face->colours.down })
        {
            image->setPath (withMargin (face->path));
            image->setFill (colour);
            ++image;
        }
    }

    // The button keeps copies, so the local images may go out of scope.
    button.setImages (&images[0], &images[1], &images[2], nullptr, &images[3], &images[4], &images[5]);
    // Otherwise a button that is toggled on would get a background tint behind its icon.
    button.setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentWhite);
}
} // namespace Corvanta::Icons
