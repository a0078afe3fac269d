#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QUrl>

namespace Velmora {

/// Draws a bundled SVG, fitted and sharp at any size, with `color` wherever the file says "currentColor".
class TintedSvg : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)

public:
    explicit TintedSvg(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void updatePolish() override;

    QUrl m_source;
    QColor m_color = Qt::black;
    QByteArray m_document;
};

} // namespace Velmora
