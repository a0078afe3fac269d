#pragma once

#include "Platform/Scene/Properties.h"

#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// A template with a name, for lists of templates: `Prefab { name: "EventManager"; EventManager {} }`.
class Prefab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    TEMPLATE_PART(QString, name)
    TEMPLATE_SETTING(QQmlComponent*, content)

public:
    using QObject::QObject;

    QString Name() const { return m_name; }
    QQmlComponent* Content() const { return m_content; }
};

} // namespace Velmora
