#pragma once

#include <QStringList>
#include <QVector3D>

class QQuickItem;

/// Operations on the items of the scene.
namespace Velmora::Common::Util::TransformExtensions {

/// Destroys every child item; `item` has none when this returns, so a list can be rebuilt at once. Null is ignored.
void DestroyAllChildren(QQuickItem* item);
/// Keeps the children with one of these object names.
void DestroyAllChildren(QQuickItem* item, const QStringList& exceptions);
void DestroyAllChildren(QQuickItem* item, const QList<QQuickItem*>& exceptions);

bool AlmostEquals(QVector3D target, QVector3D second, float sqrMagnitudePrecision);

// One coordinate of the position in the scene or, when `isLocal`, in the parent. Z is the stacking order.
void SetPositionX(QQuickItem* item, qreal x, bool isLocal = false);
void SetPositionY(QQuickItem* item, qreal y, bool isLocal = false);
void SetPositionZ(QQuickItem* item, qreal z, bool isLocal = false);

// One component of a scale about the item's centre, applied on top of its uniform `scale`.
void SetScaleX(QQuickItem* item, float x);
void SetScaleY(QQuickItem* item, float y);
void SetScaleZ(QQuickItem* item, float z);

} // namespace Velmora::Common::Util::TransformExtensions
