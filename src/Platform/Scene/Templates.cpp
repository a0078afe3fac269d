/*
 * Turns template names into QML components through the running Stage, and components into live
 * objects. A lookup by name may yield null, which RequireTemplate turns into an exception;
 * Instantiate then creates in two phases and throws on a faulty template.
 */
#include "Platform/Scene/Templates.h"

#include "Platform/Core/Format.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Velmora {
namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.trimmed().toStdString());
}

} // namespace

QQmlComponent* LoadTemplate(const QString& name)
{
    // Only the part after the last slash counts, so "A/Home" and "B/Home" both look up
    // "HomeView.qml".
    return Stage::Instance() ? Stage::Instance()->FindTemplate(name.section('/', -1) + "View.qml") : nullptr;
}

QVariantMap HiddenAndFilling(QObject* parent)
{
    return {{"visible", false}, {"anchors.fill", QVariant::fromValue(qobject_cast<QQuickItem*>(parent))}};
}

QQmlComponent* Detail::RequireTemplate(const QString& name)
{
    QQmlComponent* prefab = LoadTemplate(name);
    if (!prefab)
        Fail(Format("There is no template {0}", name));
    return prefab;
}

QObject* Detail::Instantiate(QQmlComponent* prefab, QObject* parent, const QVariantMap& properties,
                             const QMetaObject& type)
{
    if (!prefab)
        Fail(Format("The template of a {0} is not set", type.className()));
    if (!prefab->isReady())
        Fail(prefab->errorString());

    // A component declared inline in QML keeps its own context, so its ids still resolve; one
    // loaded from C++ has none.
    QQmlContext* context = prefab->creationContext();
    QObject* object = prefab->beginCreate(context ? context : prefab->engine()->rootContext());
    if (!object)
        Fail(prefab->errorString());

    // Parented before completion, so that bindings and creation hooks see where the instance is.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(qobject_cast<QQuickItem*>(parent));
    // Required properties must get their values before completion, or completeCreate reports them
    // as errors.
    if (!properties.isEmpty())
        prefab->setInitialProperties(object, properties);
    prefab->completeCreate();

    // The cast check is what makes the header's static_cast to T valid. The object already hangs
    // under its parent, so it is destroyed before the throw.
    if (prefab->isError() || !type.cast(object)) {
        Destroy(object);
        Fail(prefab->isError() ? prefab->errorString()
                               : Format("The root of {0} is no {1}", prefab->url().fileName(), type.className()));
    }
    return object;
}

} // namespace Velmora
