/*
 * Paints a rounded shape in layers: the colour or gradient first, then the picture, each cut to a
 * rounded outline and, for a partial fill, to a clip. A change ends in one of two signals, and
 * both ask for a repaint; the picture signal also drops the shrunken, tinted copy that is kept
 * between paints. An image that was set wins over the one read from the source file.
 */
#include "Platform/Scene/Drawing/RoundedImage.h"

#include "Platform/Scene/Drawing/BundledFile.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QVector4D>

#include <algorithm>
#include <span>

namespace Velmora {
namespace {

/// The longer side at which a vector source is rasterised: sharp across a phone's screen.
constexpr int VectorSide = 1024;

// Multiplies channel by channel: a red of 200 under a tint red of 128 becomes 200 * 128 / 255 =
// 100. ARGB32 holds unpremultiplied colour in four bytes a pixel, so rows have no padding and one
// span covers the image.
QImage Tinted(QImage image, const QColor& tint)
{
    if (tint == Qt::white)
        return image;
    image.convertTo(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                      qBlue(pixel) * tint.blue() / 255, qAlpha(pixel) * tint.alpha() / 255);
    }
    return image;
}

} // namespace

RoundedImage::RoundedImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RoundedImage::lookChanged, this, [this] { update(); });
    // The kept copy has its tint baked in and is matched by size alone, so a new picture or tint
    // must discard it.
    connect(this, &RoundedImage::pictureChanged, this, [this] {
        m_scaled = {};
        update();
    });
}

void RoundedImage::SetImage(const QImage& image)
{
    m_image = image;
    emit pictureChanged();
}

void RoundedImage::SetSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Cleared first, so that an empty source or a failed read leaves no old picture behind.
    m_sourceImage = {};
    if (!source.isEmpty()) {
        QImageReader reader(BundledFilePath(this, source));
        // A 200 by 100 drawing is rasterised at 1024 by 512.
        if (reader.format() == "svg")
            reader.setScaledSize(reader.size().scaled(VectorSide, VectorSide, Qt::KeepAspectRatio));
        if (!reader.read(&m_sourceImage))
            qmlWarning(this) << "Cannot open " << source.toString();
    }
    emit pictureChanged();
}

qreal RoundedImage::ImageAspect() const
{
    return HasImage() ? qreal(Picture().width()) / Picture().height() : 0;
}

void RoundedImage::SetCornerRadii(const QVector4D& radii)
{
    m_topLeftRadius = radii.x();
    m_topRightRadius = radii.y();
    m_bottomRightRadius = radii.z();
    m_bottomLeftRadius = radii.w();
    emit lookChanged();
}

QPainterPath RoundedImage::Outline(const QRectF& outer, qreal inset) const
{
    const QRectF rect = outer.adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    // A border at least half as wide as the shorter side leaves no inner outline, so the shape is
    // filled whole.
    if (rect.isEmpty())
        return path;
    const auto corner = [&](qreal own, QPointF at, int xSign, int ySign, qreal startAngle) {
        // Limited to half of each side, so that equal corners cannot overlap: a radius of 50 on an
        // 80 by 40 item becomes 20.
        const qreal radius = std::min({own < 0 ? m_radius : own, outer.width() / 2, outer.height() / 2});
        // The inset comes off the radius too, which keeps both arcs concentric: radius 20 with
        // inset 4 gives a circle 32 wide.
        const qreal side = 2 * std::max(0.0, radius - inset);
        const QRectF circle = QRectF(at, QSizeF(xSign * side, ySign * side)).normalized();
        if (side > 0)
            path.arcTo(circle, startAngle, -90);
        else
            path.lineTo(at);
    };
    // Runs clockwise from the middle of the left edge; `arcTo` and `lineTo` draw the straight
    // edges between corners themselves.
    path.moveTo(rect.left(), rect.center().y());
    corner(m_topLeftRadius, rect.topLeft(), 1, 1, 180);
    corner(m_topRightRadius, rect.topRight(), -1, 1, 90);
    corner(m_bottomRightRadius, rect.bottomRight(), -1, -1, 0);
    corner(m_bottomLeftRadius, rect.bottomLeft(), 1, -1, 270);
    path.closeSubpath();
    return path;
}

QPainterPath RoundedImage::FilledPart() const
{
    QPainterPath path;
    const qreal rest = 1 - m_fillAmount;
    if (m_fillMethod == Radial) {
        // Longer than half the diagonal, so the sector reaches past the corners. It starts at
        // twelve o'clock, and a negative sweep runs clockwise.
        const qreal reach = width() + height();
        const QPointF center = boundingRect().center();
        path.moveTo(center);
        path.arcTo(center.x() - reach, center.y() - reach, 2 * reach, 2 * reach, 90,
                   (m_fillClockwise ? -360 : 360) * m_fillAmount);
        path.closeSubpath();
    } else if (m_fillMethod == Horizontal) {
        // With 0.25 of a width of 200, the strip covers 0 to 50, or 150 to 200 when
        // `fillClockwise` is off.
        path.addRect(m_fillClockwise ? 0 : rest * width(), 0, m_fillAmount * width(), height());
    } else {
        path.addRect(0, m_fillClockwise ? rest * height() : 0, width(), m_fillAmount * height());
    }
    return path;
}

// A path fills by the odd-even rule by default, so the inner outline becomes a hole and the border
// remains.
QPainterPath RoundedImage::Shape(const QRectF& rect) const
{
    QPainterPath shape = Outline(rect, 0);
    if (m_borderWidth > 0)
        shape.addPath(Outline(rect, m_borderWidth));
    return shape;
}

QBrush RoundedImage::ColorBrush() const
{
    if (m_gradient == NoGradient)
        return m_color;
    const QPointF end(m_gradient == TopToBottom ? 0 : width(), m_gradient == LeftToRight ? 0 : height());
    QGradient gradient = QLinearGradient({}, end);
    // The radius is half the diagonal, so the end colour falls on the corners: 250 for an item of
    // 300 by 400.
    if (m_gradient == FromCenter)
        gradient = QRadialGradient(end / 2, QLineF({}, end / 2).length());
    gradient.setStops({{0, m_color}, {1, m_endColor}});
    return gradient;
}

void RoundedImage::PaintPicture(QPainter* painter)
{
    const auto mode = m_fillMode == Crop  ? Qt::KeepAspectRatioByExpanding
                      : m_fillMode == Fit ? Qt::KeepAspectRatio
                                          : Qt::IgnoreAspectRatio;
    // A 400 by 200 picture on a 100 by 100 item becomes 200 by 100 for Crop, starting at x = -50,
    // and 100 by 50 for Fit, starting at y = 25.
    QRectF target({}, QSizeF(Picture().size()).scaled(size(), mode));
    target.moveCenter(boundingRect().center());

    // A brush samples only neighbouring pixels, which makes a large photo grainy: shrink it properly first.
    const QSize pixels = (target.size() * (window() ? window()->effectiveDevicePixelRatio() : 1))
                             .toSize()
                             .boundedTo(Picture().size())
                             .expandedTo({1, 1});
    if (m_scaled.size() != pixels)
        m_scaled = Tinted(Picture().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), m_tint);

    QBrush brush(m_scaled);
    // Maps the copy's pixels back to item units: 200 pixels across a target 100 wide give a scale
    // of 0.5.
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / pixels.width(), target.height() / pixels.height()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The intersection puts the rounded corners on the visible picture: on the item's edge for
    // Crop, on the smaller picture's own edge for Fit.
    painter->fillPath(Shape(target.intersected(boundingRect())), brush);
}

void RoundedImage::paint(QPainter* painter)
{
    if (m_fillAmount <= 0 || size().isEmpty())
        return;
    if (m_fillAmount < 1)
        painter->setClipPath(FilledPart(), Qt::IntersectClip);
    painter->fillPath(Shape(boundingRect()), ColorBrush());
    if (HasImage())
        PaintPicture(painter);
}

} // namespace Velmora

#include "moc_RoundedImage.cpp"
