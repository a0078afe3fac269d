#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace Velmora {

/// A rectangle with a radius for each corner that shows a picture, a colour or a gradient, whole or partly filled.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The picture. While it is null, the bundled file `source` is shown.
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY pictureChanged)
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY pictureChanged)
    Q_PROPERTY(bool hasImage READ HasImage NOTIFY pictureChanged)
    /// The picture's width over its height; 0 without one.
    Q_PROPERTY(qreal imageAspect READ ImageAspect NOTIFY pictureChanged)
    /// Multiplies the picture's colours.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY pictureChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY lookChanged)
    /// Drawn behind the picture; with a `gradient` it runs to `endColor`.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor endColor MEMBER m_endColor NOTIFY lookChanged)
    Q_PROPERTY(GradientShape gradient MEMBER m_gradient NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// A corner whose own radius is negative, as it is by default, takes `radius`.
    Q_PROPERTY(qreal topLeftRadius MEMBER m_topLeftRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal topRightRadius MEMBER m_topRightRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal bottomRightRadius MEMBER m_bottomRightRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal bottomLeftRadius MEMBER m_bottomLeftRadius NOTIFY lookChanged)
    /// Above 0 only an outline of this width is drawn.
    Q_PROPERTY(qreal borderWidth MEMBER m_borderWidth NOTIFY lookChanged)
    /// The share that is drawn. `fillClockwise` also stands for rightwards and upwards.
    Q_PROPERTY(qreal fillAmount MEMBER m_fillAmount NOTIFY lookChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER m_fillMethod NOTIFY lookChanged)
    Q_PROPERTY(bool fillClockwise MEMBER m_fillClockwise NOTIFY lookChanged)

public:
    enum FillMode { Crop, Fit, Stretch };
    Q_ENUM(FillMode)
    enum GradientShape { NoGradient, TopToBottom, LeftToRight, Diagonal, FromCenter };
    Q_ENUM(GradientShape)
    enum FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    explicit RoundedImage(QQuickItem* parent = nullptr);

    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    QUrl Source() const { return m_source; }
    void SetSource(const QUrl& source);
    bool HasImage() const { return !Picture().isNull(); }
    qreal ImageAspect() const;

    /// Top left, top right, bottom right, bottom left.
    void SetCornerRadii(const QVector4D& radii);

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();
    void lookChanged();

private:
    const QImage& Picture() const { return m_image.isNull() ? m_sourceImage : m_image; }
    QPainterPath Outline(const QRectF& rect, qreal inset) const;
    QPainterPath FilledPart() const;
    QPainterPath Shape(const QRectF& rect) const;
    QBrush ColorBrush() const;
    void PaintPicture(QPainter* painter);

    QImage m_image;
    QUrl m_source;
    QImage m_sourceImage;
    QImage m_scaled;
    QColor m_tint = Qt::white;
    FillMode m_fillMode = Crop;
    QColor m_color = Qt::transparent;
    QColor m_endColor = Qt::transparent;
    GradientShape m_gradient = NoGradient;
    qreal m_radius = 0;
    qreal m_topLeftRadius = -1;
    qreal m_topRightRadius = -1;
    qreal m_bottomRightRadius = -1;
    qreal m_bottomLeftRadius = -1;
    qreal m_borderWidth = 0;
    qreal m_fillAmount = 1;
    FillMethod m_fillMethod = Horizontal;
    bool m_fillClockwise = true;
};

} // namespace Velmora
