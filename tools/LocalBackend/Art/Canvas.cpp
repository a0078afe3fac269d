/*
 * Paints antialiased shapes in stage coordinates onto a transparent image. The constructor opens
 * the painter and sets the mapping, the shape methods build paths that end in `Fill` or `Stroke`,
 * and `Finish` closes the painter, after which nothing more can be drawn.
 */
#include "LocalBackend/Art/Canvas.h"

namespace Velmora::LocalBackend::Art {

Canvas::Canvas(QSize size, QSizeF stage)
    : m_image(size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    // The larger ratio covers the image and crops the rest: an 800 by 600 stage on 400 by 400
    // pixels scales by 2/3, losing about 67 pixels at each side.
    const double scale = std::max(size.width() / stage.width(), size.height() / stage.height());
    m_painter.translate(size.width() / 2.0, size.height() / 2.0);
    m_painter.scale(scale, scale);
    // Applied to a point first: it puts the stage's centre on the origin, so that scaling keeps it
    // centred.
    m_painter.translate(-stage.width() / 2, -stage.height() / 2);
}

void Canvas::Fill(const QPainterPath& path, const QBrush& brush)
{
    m_painter.fillPath(path, brush);
}

void Canvas::Box(const QRectF& box, const QBrush& brush, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    Fill(path, brush);
}

void Canvas::Oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    Fill(path, brush);
}

void Canvas::Polygon(const QPolygonF& corners, const QBrush& brush)
{
    QPainterPath path;
    path.addPolygon(corners);
    Fill(path, brush);
}

void Canvas::Stroke(const QPainterPath& path, double width, const QColor& color)
{
    m_painter.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::Line(const QPolygonF& points, double width, const QColor& color)
{
    QPainterPath path;
    path.addPolygon(points);
    Stroke(path, width, color);
}

QImage Canvas::Finish()
{
    m_painter.end();
    return m_image;
}

QColor Faded(QColor color, double opacity)
{
    // Replaces the colour's own alpha instead of multiplying it.
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

} // namespace Velmora::LocalBackend::Art
