#pragma once

#include <QQmlParserStatus>
#include <QQuickItem>

class QQmlComponent;

namespace Velmora {

/// The template of a name such as "Common/Prefabs/Screens/HomeScreen", or just "HomeScreen": the file
/// HomeScreenView.qml of any module. Null when there is none.
QQmlComponent* LoadTemplate(const QString& name);

namespace Detail {
QObject* Instantiate(QQmlComponent* prefab, QObject* parent, const QVariantMap& properties, const QMetaObject& type);
QQmlComponent* RequireTemplate(const QString& name);
} // namespace Detail

/// Makes an instance of a template under `parent`, last among its children. The parent owns it.
/// Throws `std::runtime_error` when the template is missing or faulty or its root is no `T`.
template <class T = QQuickItem>
T* Instantiate(QQmlComponent* prefab, QObject* parent, const QVariantMap& properties = {})
{
    return static_cast<T*>(Detail::Instantiate(prefab, parent, properties, T::staticMetaObject));
}

template <class T = QQuickItem>
T* Instantiate(const QString& name, QObject* parent, const QVariantMap& properties = {})
{
    return Instantiate<T>(Detail::RequireTemplate(name), parent, properties);
}

/// Start properties for an instance that covers `parent` and is not shown yet.
QVariantMap HiddenAndFilling(QObject* parent);

/// Makes a component or behaviour that has no template, and runs its creation hooks.
template <class T>
T* Create(QObject* parent)
{
    auto* object = new T;
    object->setParent(parent);
    if constexpr (std::is_base_of_v<QQuickItem, T>)
        object->setParentItem(qobject_cast<QQuickItem*>(parent));
    QQmlParserStatus* status = object;
    status->classBegin();
    status->componentComplete();
    return object;
}

} // namespace Velmora
