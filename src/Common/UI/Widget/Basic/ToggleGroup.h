#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Velmora::Common::UI::Widget {

/// Holds which one of several toggles is on. A toggle is on while it is the group's `active` one.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* active READ Active NOTIFY activeChanged)

public:
    using QObject::QObject;

    /// Null when none is on.
    QObject* Active() const;
    Q_INVOKABLE void SetActive(QObject* toggle);

signals:
    void activeChanged();

private:
    QPointer<QObject> m_active;
};

} // namespace Velmora::Common::UI::Widget
