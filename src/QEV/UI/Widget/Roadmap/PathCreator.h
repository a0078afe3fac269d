#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/UI/Widget/Roadmap/RoadGeometry.h"

#include <QPolygonF>
#include <QVariant>

namespace Velmora::QEV::UI::Widget {

/// Turns the road's control chain into the ribbon that its template draws.
class PathCreator : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, spacing, 1)
    TEMPLATE_SETTING(double, roadWidth, 20)
    TEMPLATE_SETTING(double, tiling, 1)
    /// The ribbon's edge and its middle as polygons, with y growing downwards as in the scene.
    VIEW_STATE(QVariant, outline, QVariant::fromValue(QPolygonF()))
    VIEW_STATE(QVariant, centreLine, QVariant::fromValue(QPolygonF()))
    /// The length of one repeat of the road's pattern.
    VIEW_STATE(double, patternLength, 1)

public:
    using Component::Component;

    void CreatePath() { m_path = Path(position()); }
    void Reset() { CreatePath(); }
    /// No points take the road away.
    void UpdateRoad(const QList<QPointF>& roadPoints);

private:
    Path m_path;
};

} // namespace Velmora::QEV::UI::Widget
