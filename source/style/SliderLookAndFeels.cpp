/*
 * Paints sliders from shapes worked out afresh at each call. For the rotary ones, Dial turns the
 * slider's rectangle and position into a radius, a centre and an angle, from which it builds the
 * pointer. The knob and the bar paint from back to front, shadow before body or thumb, since later
 * fills cover earlier ones.
 */
#include "style/SliderLookAndFeels.h"

namespace Corvanta
{
namespace
{
const juce::Colour pointerColour { 0xc4e1e1e1 };

struct Dial
{
    // A tenth of the height stays free around the circle: an area of 100 by 100 gives 50 - 10 =
    // 40. The halves are whole-number divisions, so a side of 45 counts as 22.
    Dial (juce::Rectangle<int> area, float position, float startAngle, float endAngle)
        : radius ((float) std::min (area.getWidth() / 2, area.getHeight() / 2) - 0.1f * (float) area.getHeight()),
          centre (area.toFloat().getCentre()),
          angle (startAngle + position * (endAngle - startAngle))
    {
    }

    /** The measures are shares of the radius, and `reach` is how far out the pointer ends. */
    juce::Path pointer (float width, float length, float reach) const
    {
        juce::Path path;
        // Built upright around the origin, where up is negative y, so the rotation has to come
        // before the move to the centre. With a radius of 40, a reach of 0.9375 and a length of
        // 0.6, it spans 13.5 to 37.5 above the centre.
        path.addRectangle (-0.5f * width * radius, -reach * radius, width * radius, length * radius);
        path.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
        return path;
    }

    float radius;
    juce::Point<float> centre;
    float angle;
};

void drawShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, float size, juce::Point<int> offset)
{
    // The blur is 3.75% of the size plus one, cut to a whole number: 100 gives 4.75, so 4.
    // DropShadow needs a radius above zero.
    juce::DropShadow (colour, std::max (1, (int) ((int) size * 0.0375 + 1.0)), offset).drawForPath (g, shape);
}
} // namespace

void KnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                        float startAngle, float endAngle, juce::Slider&)
{
    const Dial dial ({ x, y, width, height }, position, startAngle, endAngle);
    const auto diameter = 2.0f * dial.radius;
    const auto body = juce::Rectangle (diameter, diameter).withCentre (dial.centre);

    juce::Path shadow;
    shadow.addEllipse (body.withTrimmedRight (style.shadowNarrowing));
    drawShadow (g, shadow, juce::Colour (style.shadowColour), diameter, style.shadowOffset);

    // The radial gradient starts at the top right corner and is about 2.24 diameters long, so the
    // body ends a little past half way to the edge colour.
    g.setGradientFill ({ juce::Colour (style.bodyColour), body.getTopRight(), juce::Colour (style.bodyEdgeColour),
                         body.getBottomLeft().translated (-diameter, 0.0f), true });
    g.fillEllipse (body);
    g.setColour (juce::Colour (0x80080808));
    g.drawEllipse (body, 1.0f);
    g.setColour (pointerColour);
    g.fillPath (dial.pointer (0.25f, 0.6f, 0.9375f));
}

void LNF_BoundRotaryWhiteSlider::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                   float position, float startAngle, float endAngle, juce::Slider&)
{
    const auto pointer = Dial ({ x, y, width, height }, position, startAngle, endAngle).pointer (0.3f, 0.4f, 0.6875f);

    g.setColour (pointerColour);
    g.fillPath (pointer);
    g.setColour (juce::Colour (0x80101010));
    g.strokePath (pointer, juce::PathStrokeType (1.0f));
}

void BarLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position, float,
                                       float, juce::Slider::SliderStyle, juce::Slider&)
{
    // The travel below is divided by the width.
    if (width <= 0 || height <= 0)
        return;

    const juce::Colour bodyColour { 0xff202020 }, bodyEdgeColour { 0xff1d1d1d }, shadowColour { 0x6c303048 };
    const auto w = (float) width, h = (float) height;

    const juce::Rectangle track ((float) x, (float) y + 0.4f * h, w, 0.2f * h);
    g.setGradientFill ({ bodyColour, track.getTopLeft(), bodyEdgeColour, track.getTopRight(), true });
    g.fillRoundedRectangle (track, track.getHeight() * style.trackRounding);

    const juce::Rectangle thumb (position - 0.25f * h, 0.15f * h, style.roundThumb ? 0.7f * h : 0.09f * w, 0.7f * h);
    juce::Path shape;

    if (style.roundThumb)
        shape.addEllipse (thumb);
    else
        shape.addRoundedRectangle (thumb, 0.07f * h);

    // Travel is 0 at the left end and 1 at the right. The shadow's offset goes from 4 to -4 across
    // and is deepest in the middle: 0.25 gives { 2, 2 }.
    const auto travel = (position - (float) x) / w;
    drawShadow (g, shape, shadowColour, thumb.getWidth(),
                { (int) (4.0f - 8.0f * travel), (int) (4.0f - std::abs (2.0f * travel - 1.0f) * 4.0f) });

    g.setGradientFill ({ bodyColour, thumb.getTopLeft(), bodyEdgeColour,
                         thumb.getBottomLeft().translated (-thumb.getWidth(), 0.0f), true });
    g.fillPath (shape);
    g.setColour (juce::Colour (style.markColour));
    g.drawLine (thumb.getX(), thumb.getCentreY(), thumb.getRight(), thumb.getCentreY(),
                std::max (1.0f, 0.075f * thumb.getHeight()));
}
} // namespace Corvanta
