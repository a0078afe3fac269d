#pragma once

#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Properties.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Velmora {

/// Base of managers and of other objects that draw nothing but have the `Lifecycle` hooks.
/// It is active while `enabled` and, when declared inside an item, while that item is effectively visible.
class Behaviour : public QObject, public QQmlParserStatus, public Lifecycle {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    TEMPLATE_SETTING(bool, enabled, true)

public:
    explicit Behaviour(QObject* parent = nullptr);

    void SetEnabled(bool enabled);
    /// The item in which the behaviour is declared, if any.
    QQuickItem* Item() const;

protected:
    void classBegin() override {}
    void componentComplete() override;

private:
    bool ShouldBeActive() const;
};

} // namespace Velmora
