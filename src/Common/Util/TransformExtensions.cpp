/*
 * Clears the children of scene items and sets single components of their position and scale. The
 * destroy overloads differ only in the test that decides which children stay. Positions are
 * converted between scene and parent coordinates, and scale per axis is held in a transform
 * attached to the item on first use.
 */
#include "Common/Util/TransformExtensions.h"

#include "Platform/Scene/Lifecycle.h"

#include <QMatrix4x4>
#include <QQuickItem>

namespace Velmora::Common::Util::TransformExtensions {
namespace {

void DestroyChildrenUnless(QQuickItem* item, const std::function<bool(QQuickItem*)>& kept)
{
    if (!IsAlive(item))
        return;
    // `childItems()` returns a list by value, so destroying children does not disturb the loop.
    for (QQuickItem* child : item->childItems()) {
        if (!kept(child))
            Destroy(child);
    }
}

/// An item's own scale is uniform; this transform adds one for each axis.
class AxisScale : public QQuickTransform {
public:
    static void Set(QQuickItem* item, int axis, float value)
    {
        static const QString name = "axisScale";
        // The search uses the base type because `AxisScale` has no meta-object of its own. The
        // cast then relies on the name: no other transform directly under the item may be called
        // "axisScale".
        auto* scale = static_cast<AxisScale*>(item->findChild<QQuickTransform*>(name, Qt::FindDirectChildrenOnly));
        if (!scale) {
            scale = new AxisScale(item);
            scale->setObjectName(name);
            scale->appendToItem(item);
        }
        scale->m_scale[axis] = value;
        scale->update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(static_cast<QQuickItem*>(parent())->boundingRect().center());
        // Applied to a point in reverse order: move the centre to the origin, scale, move back.
        // With width 100 and an x scale of 2, the edges 0 and 100 land on -50 and 150.
        matrix->translate(centre);
        matrix->scale(m_scale);
        matrix->translate(-centre);
    }

private:
    using QQuickTransform::QQuickTransform;

    QVector3D m_scale{1, 1, 1};
};

void SetCoordinate(QQuickItem* item, void (QPointF::*set)(qreal), qreal value, bool isLocal)
{
    // `position()` is in the parent's coordinates, so a scene value needs a round trip. With a
    // parent at scene x 100 and an item at 20, setting x to 150 stores 50. Without a parent the
    // value is set directly.
    const QQuickItem* frame = isLocal ? nullptr : item->parentItem();
    QPointF position = frame ? frame->mapToScene(item->position()) : item->position();
    (position.*set)(value);
    item->setPosition(frame ? frame->mapFromScene(position) : position);
}

} // namespace

void DestroyAllChildren(QQuickItem* item)
{
    DestroyChildrenUnless(item, [](QQuickItem*) { return false; });
}

void DestroyAllChildren(QQuickItem* item, const QStringList& exceptions)
{
    DestroyChildrenUnless(item, [&](QQuickItem* child) { return exceptions.contains(child->objectName()); });
}

void DestroyAllChildren(QQuickItem* item, const QList<QQuickItem*>& exceptions)
{
    DestroyChildrenUnless(item, [&](QQuickItem* child) { return exceptions.contains(child); });
}

// The limit is a squared distance: 0.01 accepts points less than 0.1 apart. The comparison is
// strict, so a limit of 0 rejects even equal vectors.
bool AlmostEquals(QVector3D target, QVector3D second, float sqrMagnitudePrecision)
{
    return (target - second).lengthSquared() < sqrMagnitudePrecision;
}

void SetPositionX(QQuickItem* item, qreal x, bool isLocal)
{
    SetCoordinate(item, &QPointF::setX, x, isLocal);
}

void SetPositionY(QQuickItem* item, qreal y, bool isLocal)
{
    SetCoordinate(item, &QPointF::setY, y, isLocal);
}

void SetPositionZ(QQuickItem* item, qreal z, bool isLocal)
{
    // Treats z as the sum along the ancestors: a target of 10 under parents with 3 and 2 stores 5.
    for (const QQuickItem* above = item->parentItem(); above && !isLocal; above = above->parentItem())
        z -= above->z();
    item->setZ(z);
}

void SetScaleX(QQuickItem* item, float x)
{
    AxisScale::Set(item, 0, x);
}

void SetScaleY(QQuickItem* item, float y)
{
    AxisScale::Set(item, 1, y);
}

void SetScaleZ(QQuickItem* item, float z)
{
    AxisScale::Set(item, 2, z);
}

} // namespace Velmora::Common::Util::TransformExtensions
