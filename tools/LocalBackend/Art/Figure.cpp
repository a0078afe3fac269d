/*
 * Draws a cartoon kid from a numbered look and a pose, and uses it for portraits; a picture of
 * hanging jerseys is drawn here too. `DrawKid` places the parts around an origin between the hips,
 * with the head at y -148, and paints them from back to front. Limbs are chains of points that
 * `Reach` finds from angles and lengths, so a pose needs nothing but angles.
 */
#include "LocalBackend/Art/Figure.h"

#include "LocalBackend/Art/Art.h"

#include <QtMath>

namespace Velmora::LocalBackend::Art {

using namespace Palette;

namespace {

enum class Hair { Buns, Short, Curls, Long };

// The table below fills these fields by position, so their order must match its rows.
struct Look {
    QRgb skin;
    QRgb hair;
    Hair style;
    QRgb jersey;
    QRgb backdrop;
};

// The position in the table is the look's number, so moving a row changes the kid that a number
// stands for.
constexpr Look Looks[] = {
    {0xffc98a5b, 0xff33201a, Hair::Buns, Blue, Yellow},       {0xffd9a070, 0xff4a2c1c, Hair::Short, Orange, 0xffbfe4ff},
    {0xffc4835a, 0xff241812, Hair::Long, Purple, 0xffc9f5a0}, {0xff8a5636, 0xff17110f, Hair::Curls, Green, 0xffffd9c2},
    {0xfff6cdb0, 0xffd9772b, Hair::Long, Brand, 0xffffe98a},  {0xfff0c4a0, 0xffe2b04a, Hair::Short, Pink, 0xffc8f0e6},
    {0xff74452b, 0xff17110f, Hair::Buns, Orange, 0xffe3d0ff}, {0xffecc090, 0xff1d1a22, Hair::Short, Green, 0xffffd0e4},
};

// Angle 0 points straight down, 90 to the right and 180 up: from (0, 0), 90 degrees and length 54
// lead to (54, 0).
QPointF Reach(QPointF from, double degrees, double length)
{
    const double angle = qDegreesToRadians(degrees);
    return from + QPointF(std::sin(angle), std::cos(angle)) * length;
}

// Short hair has no part behind the head, so that style draws nothing here.
void DrawHairBehind(Canvas& canvas, const Look& look)
{
    const QColor hair(look.hair);
    if (look.style == Hair::Buns) {
        canvas.Disc({-40, -38}, 20, hair);
        canvas.Disc({40, -38}, 20, hair);
    } else if (look.style == Hair::Curls) {
        // Seven discs, from the right side over the top to the left.
        for (int degrees = 90; degrees <= 270; degrees += 30)
            canvas.Disc(Reach({0, -4}, degrees, 38), 19, hair);
    } else if (look.style == Hair::Long) {
        canvas.Box({-50, -49, 100, 108}, hair, 44);
    }
}

void DrawHead(Canvas& canvas, const Look& look)
{
    const QColor skin(look.skin);
    canvas.Box({-11, 30, 22, 30}, skin.darker(110), 11);
    canvas.Disc({-42, 6}, 9, skin);
    canvas.Disc({42, 6}, 9, skin);
    canvas.Disc({0, 0}, 43, skin);

    QPainterPath fringe({-44, 0});
    fringe.cubicTo(-52, -64, 52, -64, 44, 0);
    // The fringe parts in the middle between buns and off-centre for the other styles.
    const double parting = look.style == Hair::Buns ? 0 : 16;
    fringe.quadTo(32, -10, parting, -26);
    fringe.quadTo(-14, -10, -44, 0);
    canvas.Fill(fringe, QColor(look.hair));

    for (const double side : {-1, 1}) {
        canvas.Oval({15 * side, 4}, 4.2, 5.4, QColor(Ink));
        // The 1.3 is not mirrored, so both eyes catch the light on the same side.
        canvas.Disc({15 * side + 1.3, 2}, 1.4, QColor(White));
        canvas.Oval({27 * side, 17}, 7, 5, Faded(0xffff5a5a, 0.3));
    }
    QPainterPath smile({-12, 18});
    smile.cubicTo(-10, 35, 10, 35, 12, 18);
    canvas.Fill(smile, QColor(0xff7a2230));
    canvas.Box({-9, 18, 18, 4}, QColor(White), 2);
}

void DrawArm(Canvas& canvas, const Look& look, QPointF shoulder, Limb arm)
{
    const QPointF elbow = Reach(shoulder, arm.upper, 54);
    // The lower angle is measured from straight down, not from the upper arm; equal angles make a
    // straight arm.
    const QPointF hand = Reach(elbow, arm.lower, 52);
    canvas.Line({shoulder, elbow, hand}, 19, look.skin);
    canvas.Disc(hand, 12, QColor(look.skin));
    // The sleeve comes after the skin, to cover the first 24 of the upper arm's 54 units.
    canvas.Line({shoulder, Reach(shoulder, arm.upper, 24)}, 27, look.jersey);
}

void DrawLeg(Canvas& canvas, const Look& look, QPointF hip, Limb leg)
{
    const QPointF knee = Reach(hip, leg.upper, 62);
    const QPointF ankle = Reach(knee, leg.lower, 60);
    canvas.Line({hip, knee, ankle}, 23, look.skin);
    canvas.Line({hip, Reach(hip, leg.upper, 34)}, 34, Ink);
    // The sign of the hip's x turns the foot outwards: the hip at -17 gives -85 degrees from the
    // shin, the one at 17 gives +85.
    const QPointF toe = Reach(ankle, leg.lower + std::copysign(85, hip.x()), 17);
    // Shifts the sole 5 units along the shin. The white shoe, drawn over it, leaves a coloured
    // rim.
    const QPointF sole = Reach({}, leg.lower, 5);
    canvas.Line({ankle + sole, toe + sole}, 23, look.jersey);
    canvas.Line({ankle, toe}, 23, White);
}

void DrawJersey(Canvas& canvas, const QColor& color)
{
    canvas.Box({-36, -104, 72, 106}, color, 22);
    canvas.Line({{-12, -68}, {0, -42}, {12, -68}}, 8, White);
}

} // namespace

void DrawKid(Canvas& canvas, int lookNumber, const Pose& pose)
{
    // `Pick` wraps the number: with eight looks, 9 gives the look at index 1.
    const Look& look = Pick(Looks, lookNumber);
    const QPointF head(0, -148);
    canvas.At(head, 1, 0, [&] { DrawHairBehind(canvas, look); });
    DrawLeg(canvas, look, {-17, 0}, pose.leftLeg);
    DrawLeg(canvas, look, {17, 0}, pose.rightLeg);
    DrawArm(canvas, look, {-29, -88}, pose.leftArm);
    DrawArm(canvas, look, {29, -88}, pose.rightArm);
    // After the limbs, so that the jersey hides where they join the body.
    DrawJersey(canvas, look.jersey);
    canvas.At(head, 1, 0, [&] { DrawHead(canvas, look); });
}

QImage Portrait(int look, int size)
{
    Canvas canvas({size, size}, {170, 170});
    canvas.Box({0, 0, 170, 170}, QColor(Pick(Looks, look).backdrop));
    // The hips lie below the stage, which ends at 170, so the legs are cropped; the head's centre
    // lands at 230 - 148 = 82, near the middle.
    canvas.At({85, 230}, 1, 0, [&] { DrawKid(canvas, look, {{-18, 0}, {18, 0}, {}, {}}); });
    return canvas.Finish();
}

QImage Jerseys(QSize size)
{
    Canvas canvas(size, {800, 600});
    canvas.Box({0, 0, 800, 600}, QColor(Brand));
    // The faint discs overlap, so the ground grows lighter in steps towards the centre.
    for (const double radius : {460, 340, 220})
        canvas.Disc({400, 310}, radius, Faded(White, 0.07));
    const auto hang = [&](QPointF at, double scale, double degrees, const QColor& color) {
        canvas.At(at, scale, degrees, [&] {
            // The first corner is repeated at the end, so that the stroke below also closes the
            // outline.
            const QPolygonF shirt{{-18, -52}, {-40, -46}, {-64, -16}, {-46, -2}, {-35, -14}, {-35, 52}, {35, 52},
                                  {35, -14},  {46, -2},   {64, -16},  {40, -46}, {18, -52},  {0, -36},  {-18, -52}};
            canvas.Polygon(shirt, color);
            canvas.Line(shirt, 6, color);
            canvas.Line({{-18, -52}, {0, -36}, {18, -52}}, 5, color.darker(135));
            // White would be hard to see on lime, so that shirt gets a dark chevron.
            canvas.Line({{-12, -12}, {0, 16}, {12, -12}}, 8, color == QColor(Lime) ? Brand : White);
        });
    };
    hang({185, 320}, 2.1, -12, Orange);
    hang({615, 320}, 2.1, 12, Pink);
    // Last, because it overlaps the other two: at scale 2.7 its sleeves reach 173 units to each
    // side, from 227 to 573.
    hang({400, 305}, 2.7, 0, Lime);
    return canvas.Finish();
}

} // namespace Velmora::LocalBackend::Art
