/*
 * Draws a gym picture on an 800 by 600 canvas, one still for a given moment of a repeating
 * exercise. Scene turns the phase into a swing, bundles it with the canvas, colours and look in a
 * Shot, paints the room and a smaller kid behind, and then calls the exercise whose name matches.
 * Later shapes cover earlier ones, so the order of calls decides what stands in front.
 */
#include "LocalBackend/Art/Art.h"
#include "LocalBackend/Art/Figure.h"

#include <algorithm>
#include <numbers>

namespace Velmora::LocalBackend::Art {

using namespace Palette;

namespace {

struct Room {
    QRgb wall;
    QRgb floor;
    QRgb gear;
    QRgb otherGear;
};

constexpr Room Rooms[] = {
    {0xffd3ebff, Blue, Orange, Green},       {0xfffff0bf, 0xff19b5a5, Purple, Orange},
    {0xffe9dcff, 0xff5b3fe0, Yellow, Pink},  {0xffd6f5d0, 0xff1aa653, Blue, Yellow},
    {0xffffdfd0, 0xff3d5afe, Yellow, Green},
};
constexpr QRgb Festive[] = {Orange, Yellow, Green, Blue, Pink, Purple};
constexpr double Horizon = 410;
// Floor level for feet and shadows, with y growing downwards: hips at 370 put straight legs
// exactly here, as 370 + 135 = 505.
constexpr double Ground = 505;

/// What a scene is drawn from; `swing` runs from -1 to 1 and back as the exercise repeats.
struct Shot {
    Canvas& canvas;
    const Room& room;
    int look;
    double swing;

    // The shadow follows the hips sideways but keeps its height, so it stays on the floor when the
    // kid rises. Drawn outside At, it does not lean.
    void Kid(QPointF hips, double lean, const Pose& pose) const
    {
        canvas.Oval({hips.x(), Ground + 6}, 78, 11, Faded(Ink, 0.16));
        canvas.At(hips, 1, lean, [&] { DrawKid(canvas, look, pose); });
    }

    void Block(const QRectF& box, const QColor& color) const
    {
        canvas.Box(box, color.darker(112), 16);
        canvas.Box({box.topLeft(), QSizeF(box.width(), 30)}, color, 15);
        canvas.Box({box.center().x() - 22, box.top() + 44, 44, 12}, color.darker(145), 6);
    }

    void Cone(double x) const
    {
        canvas.Polygon({{x - 24, 540}, {x - 6, 478}, {x + 6, 478}, {x + 24, 540}}, QColor(Orange));
        canvas.Polygon({{x - 17, 516}, {x - 12, 500}, {x + 12, 500}, {x + 17, 516}}, QColor(White));
        canvas.Box({x - 34, 536, 68, 10}, QColor(Orange).darker(115), 5);
    }
};

void DrawRoom(Canvas& canvas, const Room& room)
{
    const QColor wall(room.wall);
    canvas.Box({0, 0, 800, 600}, wall);
    for (const double x : {60, 325, 590}) {
        canvas.Box({x, 135, 150, 170}, Faded(White, 0.7), 22);
        canvas.Line({{x + 75, 135}, {x + 75, 305}}, 7, wall);
        canvas.Line({{x, 220}, {x + 150, 220}}, 7, wall);
    }
    // The pads end at 430, lower than Horizon at 410, so the floor has to be painted after them to
    // hide their bottom edges.
    for (int pad = 0; pad < 8; ++pad)
        canvas.Box({pad * 100.0 + 3, 340, 94, 90}, wall.darker(108), 12);
    canvas.Box({0, Horizon, 800, 200}, QColor(room.floor));
    canvas.Box({0, Horizon, 800, 10}, QColor(room.floor).darker(115));
    canvas.Oval({400, 512}, 340, 56, Faded(White, 0.16));

    for (int flag = 0; flag < 14; ++flag) {
        // Two arcs that hang from y 44 at x 0, 400 and 800 and sag to 82 at 200 and 600; the
        // absolute value keeps the second from curving upwards.
        const auto cord = [](double x) { return QPointF(x, 44 + 38 * std::abs(std::sin(x * std::numbers::pi / 400))); };
        const double x = flag * 400.0 / 7;
        canvas.Polygon({cord(x + 6), cord(x + 51), cord(x + 28) + QPointF(0, 40)}, QColor(Pick(Festive, flag)));
        canvas.Line({cord(x), cord(x + 400.0 / 7)}, 4, White);
    }
}

void Jump(const Shot& shot)
{
    shot.Block({150, 415, 150, 100}, shot.room.gear);
    shot.Block({530, 365, 170, 150}, shot.room.otherGear);
    const double lift = 14 * shot.swing;
    shot.Kid({410, 330 - 2 * lift}, 5, {{-118 - lift, -150}, {118 + lift, 150}, {-52 - lift, 14}, {58 + lift, -10}});
}

void Balance(const Shot& shot)
{
    for (const double x : {250, 570})
        shot.canvas.Line({{x - 28, Ground + 8}, {x, 465}, {x + 28, Ground + 8}}, 13, White);
    // Added with the same sign to both arms, so they tilt like one bar: at swing 1 the upper arms
    // stand at -84 and 96 degrees.
    const double sway = 12 * shot.swing;
    shot.Kid({425, 318}, 0, {{-96 + sway, -106 + sway}, {84 + sway, 100 + sway}, {2, 0}, {72 + sway, -28}});
    shot.canvas.Box({190, 454, 440, 26}, QColor(shot.room.gear), 13);
    shot.Cone(710);
}

void Hurdles(const Shot& shot)
{
    for (const double y : {250, 290, 330})
        shot.canvas.Line({{y - 50, y}, {y + 10, y}}, 9, Faded(shot.room.floor, 0.35));
    const double stride = 16 * shot.swing;
    shot.Kid({440, 330 - stride}, 12, {{-62 - stride, 8}, {70 + stride, 150}, {-34 - stride, -92}, {92 + stride, 40}});
    for (const double x : {200, 400, 600}) {
        shot.canvas.Line({{x, 530}, {x, 455}, {x + 90, 455}, {x + 90, 530}}, 10, White);
        shot.canvas.Box({x - 10, 444, 110, 24}, QColor(x == 400 ? shot.room.otherGear : shot.room.gear), 10);
    }
}

void Throw(const Shot& shot)
{
    shot.canvas.Line({{660, 300}, {660, Ground}}, 12, White);
    shot.canvas.Line({{625, Ground}, {695, Ground}}, 12, White);
    for (int ring = 4; ring > 0; --ring)
        shot.canvas.Disc({660, 270}, ring * 19, QColor(ring % 2 ? White : shot.room.gear));
    shot.Kid({340, 378}, 4, {{-50, -10}, {112 - 14 * shot.swing, 132}, {-24, -14}, {28, 2}});
    shot.canvas.At({520 + 36 * shot.swing, 190}, 1, 30 + 60 * shot.swing, [&] {
        shot.canvas.Disc({0, 0}, 34, QColor(shot.room.otherGear));
        shot.canvas.At({0, 0}, 0.42, 0, [&] { shot.canvas.Fill(EmblemPath("star"), QColor(White)); });
    });
}

void Rings(const Shot& shot)
{
    shot.canvas.Box({260, 478, 320, 46}, QColor(shot.room.gear), 18);
    // Ropes, rings and kid turn together about a point on the top edge, so the hands stay at the
    // rings.
    shot.canvas.At({420, 0}, 1, 3 * shot.swing, [&] {
        for (const double x : {-78, 78}) {
            // The ropes start above the canvas: a turn of 3 degrees lowers an end by 78 * sin 3,
            // about 4, which leaves it near -6 and out of sight.
            shot.canvas.Line({{x, -10}, {x, 100}}, 8, Ink);
            QPainterPath ring;
            ring.addEllipse({x, 122}, 23, 23);
            shot.canvas.Stroke(ring, 9, shot.room.otherGear);
        }
        const double kick = 16 * shot.swing;
        shot.canvas.At({0, 325}, 1, 0, [&] {
            DrawKid(shot.canvas, shot.look, {{-135, -168}, {135, 168}, {-30 + kick, -4}, {46 + kick, -12}});
        });
    });
    shot.Cone(690);
}

void Cheer(const Shot& shot)
{
    const double wave = 12 * shot.swing;
    shot.Kid({410, 322}, 0, {{-125 - wave, -155 - wave}, {125, 160}, {-14, -4}, {14, 4}});
    shot.Block({300, 456, 220, 76}, shot.room.gear);
    shot.canvas.At({505, 112}, 0.95, 12, [&] {
        shot.canvas.Fill(EmblemPath("cup"), QColor(0xffffb800));
        shot.canvas.Stroke(EmblemPath("cup"), 6, 0xffffb800);
    });
    for (int piece = 0; piece < 26; ++piece) {
        // A fixed scatter, the same in each frame. Odd pieces land on the right and even ones on
        // the left: piece 3 gets 545 + 333 % 200 = 678, piece 2 gets 70 + 148 = 218.
        const double x = (piece % 2 ? 545 : 70) + piece * piece * 37 % 200;
        shot.canvas.At({x, 130.0 + piece * 89 % 250 + wave}, 1, piece * 40 + 4 * wave,
                       [&] { shot.canvas.Box({-9, -4, 18, 8}, QColor(Pick(Festive, piece / 2)), 3); });
    }
}

struct Exercise {
    const char* name;
    void (*draw)(const Shot&);
};

// SceneNames and Scene both read this table, so a new row makes an exercise listed and drawable at
// once.
constexpr Exercise Exercises[] = {{"jump", Jump},   {"balance", Balance}, {"hurdles", Hurdles},
                                  {"throw", Throw}, {"rings", Rings},     {"cheer", Cheer}};

} // namespace

QStringList SceneNames()
{
    QStringList names;
    for (const Exercise& exercise : Exercises)
        names << exercise.name;
    return names;
}

QImage Scene(const QString& name, int look, int variant, QSize size, double phase)
{
    Canvas canvas(size, {800, 600});
    const Shot shot{canvas, Pick(Rooms, variant), look, std::sin(2 * std::numbers::pi * phase)};
    DrawRoom(canvas, shot.room);
    // The scaled feet end at 378 + 0.58 * 135, about 456, higher up the floor than Ground, which
    // sets this kid further back.
    canvas.At({92, 378}, 0.58, 0, [&] {
        DrawKid(canvas, look + 3 + variant % 4, {{-30, 20}, {120, 160 + 18 * shot.swing}, {-6, 0}, {6, 0}});
    });
    for (const Exercise& exercise : Exercises) {
        if (name == exercise.name)
            exercise.draw(shot);
    }
    return canvas.Finish();
}

} // namespace Velmora::LocalBackend::Art
