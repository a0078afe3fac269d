#pragma once

#include <QHash>
#include <QQuickItem>

namespace Velmora {

/// Gives `width` to every child of `container` that has no width of its own.
///
/// A child that is created from a template and later taken out again then needs no binding to its parent.
class ChildStretcher : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER m_container REQUIRED)
    Q_PROPERTY(qreal width MEMBER m_width NOTIFY widthChanged)

public:
    using QObject::QObject;

signals:
    void widthChanged();

private:
    void classBegin() override {}
    void componentComplete() override;
    void Stretch();

    QQuickItem* m_container = nullptr;
    qreal m_width = 0;
    QHash<const QQuickItem*, qreal> m_givenWidths;
};

} // namespace Velmora
