#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace Velmora::LocalBackend::Art {

namespace Palette {
constexpr QRgb Brand = 0xff0013ff, Blue = 0xff2274ff, Lime = 0xff9ffd31, Green = 0xff0bbf2e, Orange = 0xffff5400,
               Yellow = 0xffffd600, Purple = 0xff7700cf, Pink = 0xffff4f9a, Ink = 0xff1b1b33, White = 0xffffffff;
} // namespace Palette

/// An image to draw flat shapes on, in coordinates that do not depend on its size.
class Canvas {
public:
    /// `stage` is scaled to cover the image, and centred.
    Canvas(QSize size, QSizeF stage);

    void Fill(const QPainterPath& path, const QBrush& brush);
    void Box(const QRectF& box, const QBrush& brush, double radius = 0);
    void Disc(QPointF centre, double radius, const QBrush& brush) { Oval(centre, radius, radius, brush); }
    void Oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush);
    void Polygon(const QPolygonF& corners, const QBrush& brush);
    void Stroke(const QPainterPath& path, double width, const QColor& color);
    void Line(const QPolygonF& points, double width, const QColor& color);

    /// Runs `draw` with the origin moved to `origin`.
    template <typename Draw>
    void At(QPointF origin, double scale, double degrees, Draw draw)
    {
        m_painter.save();
        m_painter.translate(origin);
        m_painter.scale(scale, scale);
        m_painter.rotate(degrees);
        draw();
        m_painter.restore();
    }

    QImage Finish();

private:
    QImage m_image;
    QPainter m_painter;
};

QColor Faded(QColor color, double opacity);
/// The emblem's outline, about 100 units across and centred on the origin.
QPainterPath EmblemPath(const QString& name);

template <typename Items>
const auto& Pick(const Items& items, int number)
{
    return items[static_cast<unsigned>(number) % std::size(items)];
}

} // namespace Velmora::LocalBackend::Art
