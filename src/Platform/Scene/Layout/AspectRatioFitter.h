#pragma once

#include <QQuickItem>

namespace Velmora {

/// An item whose implicit height follows its width.
class AspectRatioFitter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Width over height.
    Q_PROPERTY(qreal aspectRatio READ AspectRatio WRITE SetAspectRatio NOTIFY aspectRatioChanged)

public:
    explicit AspectRatioFitter(QQuickItem* parent = nullptr);

    qreal AspectRatio() const { return m_aspectRatio; }
    /// A ratio that is not positive is ignored.
    void SetAspectRatio(qreal ratio);

signals:
    void aspectRatioChanged();

private:
    qreal m_aspectRatio = 1;
};

} // namespace Velmora
