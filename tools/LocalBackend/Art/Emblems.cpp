/*
 * Builds emblem outlines around the origin and paints them as icons, medals and trophies. A name
 * is looked up in one table of functions, which gives both the list of names and the outline to
 * draw. `Medal` and `Icon` draw through `DrawEmblem`, and `Trophy` sets a finished medal on a
 * ribbon. Since y grows downwards, negative y is the top of an emblem.
 */
#include "LocalBackend/Art/Art.h"
#include "LocalBackend/Art/Canvas.h"

#include <QPainterPathStroker>
#include <QtMath>

#include <map>

namespace Velmora::LocalBackend::Art {

namespace {

QPainterPath Outline(const QPolygonF& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath Flame()
{
    QPainterPath path({-4, -52});
    path.cubicTo(4, -28, 38, -16, 38, 14);
    path.cubicTo(38, 60, -38, 60, -38, 14);
    path.quadTo(-38, -6, -24, -22);
    path.quadTo(-22, -10, -15, -7);
    path.quadTo(-20, -32, -4, -52);
    // A second loop inside the first. Under the path's default odd-even rule it is left unfilled
    // and shows as a hole.
    path.moveTo(2, 2);
    path.cubicTo(36, 46, -36, 48, 2, 2);
    return path;
}

QPainterPath Star()
{
    QPolygonF corners;
    for (int corner = 0; corner < 10; ++corner) {
        const double angle = qDegreesToRadians(36.0 * corner);
        // Even corners lie 50 from the centre and odd ones 24. Corner 0 is the top point, (0,
        // -50), moved to (0, -48) by the shift that balances the star's shorter lower half.
        corners << QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 ? 24 : 50) + QPointF(0, 2);
    }
    return Outline(corners);
}

QPainterPath Cup()
{
    QPainterPath bowl({-28, -42});
    bowl.lineTo(28, -42);
    bowl.cubicTo(34, 34, -34, 34, -28, -42);
    QPainterPath handles;
    for (const double side : {-1, 1}) {
        handles.moveTo(28 * side, -32);
        handles.cubicTo(56 * side, -36, 46 * side, -2, 20 * side, 0);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(4);
    // The handles are open curves, so they are first turned into outlines that can be filled. `+`
    // unites the shapes; merely adding them to one path would leave holes where they overlap.
    return bowl + stroker.createStroke(handles)
           + Outline({{-4, 10}, {4, 10}, {6, 32}, {20, 35}, {20, 43}, {-20, 43}, {-20, 35}, {-6, 32}});
}

QPainterPath Bolt()
{
    return Outline({{12, -50}, {-32, 8}, {-4, 8}, {-12, 50}, {32, -10}, {4, -10}});
}

QPainterPath Shield()
{
    QPainterPath path({0, -48});
    path.lineTo(38, -34);
    path.cubicTo(40, 10, 28, 36, 0, 50);
    path.cubicTo(-28, 36, -40, 10, -38, -34);
    path.closeSubpath();
    // `-` cuts the V-shaped outline out of the shield, so the ground shows through.
    return path - Outline({{-23, -22}, {-7, -22}, {0, 0}, {7, -22}, {23, -22}, {7, 25}, {-7, 25}});
}

QPainterPath Heart()
{
    QPainterPath path({0, 44});
    // The control points reach out to 78, but the curve itself only gets to about 42 from the
    // middle.
    path.cubicTo(-78, -10, -28, -62, 0, -24);
    path.cubicTo(28, -62, 78, -10, 0, 44);
    return path;
}

// The map sorts its keys, so `EmblemNames` starts with "bolt" and "cup", whatever the order here.
const std::map<QString, QPainterPath (*)()>& Emblems()
{
    static const std::map<QString, QPainterPath (*)()> emblems{{"flame", Flame}, {"star", Star},     {"cup", Cup},
                                                               {"bolt", Bolt},   {"shield", Shield}, {"heart", Heart}};
    return emblems;
}

void DrawEmblem(Canvas& canvas, const QString& name, QPointF centre, double scale, const QColor& color)
{
    canvas.At(centre, scale, 0, [&] {
        canvas.Fill(EmblemPath(name), color);
        // The stroke adds 2.5 units all round and rounds the corners; it also narrows any hole. It
        // scales along with the emblem.
        canvas.Stroke(EmblemPath(name), 5, color);
    });
}

} // namespace

QStringList EmblemNames()
{
    QStringList names;
    for (const auto& [name, outline] : Emblems())
        names << name;
    return names;
}

QPainterPath EmblemPath(const QString& name)
{
    // `at` throws `std::out_of_range` for an unknown name.
    return Emblems().at(name)();
}

QImage Medal(const QString& emblem, const QColor& color, int size)
{
    Canvas canvas({size, size}, {200, 200});
    const QPointF centre(100, 100);
    canvas.Disc(centre, 99, QColor(Palette::White));
    canvas.Disc(centre, 93, color.darker(118));
    QLinearGradient sheen(40, 20, 150, 180);
    sheen.setStops({{0, color.lighter(128)}, {1, color}});
    canvas.Disc(centre, 81, sheen);
    // The darker copy, 4 units lower, must come before the white one to look like its shadow.
    DrawEmblem(canvas, emblem, centre + QPointF(0, 4), 0.98, color.darker(125));
    DrawEmblem(canvas, emblem, centre, 0.98, Palette::White);
    return canvas.Finish();
}

QImage Trophy(const QString& emblem, const QColor& color, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(size / 200.0, size / 200.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#0013ff"));
    painter.drawPolygon(QPolygonF({{40, 0}, {82, 0}, {121, 70}, {79, 70}}));
    painter.setBrush(QColor("#2473fc"));
    painter.drawPolygon(QPolygonF({{160, 0}, {118, 0}, {79, 70}, {121, 70}}));
    // Drawn last, to cover the ribbon's lower end. The medal shrinks to 156 of 200 units, so at
    // size 400 it is 312 pixels wide, with 44 free on each side.
    painter.drawImage(QRectF(22, 44, 156, 156), Medal(emblem, color, size));
    painter.end();
    return picture;
}

QImage Icon(const QString& emblem, const QColor& color, int size)
{
    // The emblem spans about 100 units, so a stage of 120 leaves room for its stroke.
    Canvas canvas({size, size}, {120, 120});
    DrawEmblem(canvas, emblem, {60, 60}, 1, color);
    return canvas.Finish();
}

} // namespace Velmora::LocalBackend::Art
