#pragma once

#include <QList>
#include <QPointF>

namespace Velmora::QEV::UI::Widget {

/// A chain of cubic Bezier segments: anchor, control, control, anchor, and so on.
struct Path {
    /// One segment around the centre.
    explicit Path(QPointF centre = {});

    qsizetype NumSegments() const { return points.isEmpty() ? 0 : (points.size() - 1) / 3; }
    /// Points `spacing` apart along the curve, from its first point on.
    QList<QPointF> CalculateEvenlySpacedPoints(double spacing, double resolution = 1) const;

    QList<QPointF> points;
};

/// A flat ribbon: a left and a right vertex for each sample, joined by triangles.
struct RoadMesh {
    QList<QPointF> vertices;
    QList<int> triangles;
    QList<QPointF> uvs;
};

RoadMesh CreateRoadMesh(const QList<QPointF>& points, bool isClosed, double roadWidth);
/// How often the road's pattern repeats along that many samples.
int TextureRepeat(qsizetype sampleCount, float spacing, float tiling);

/// Where a road runs, with y growing upwards.
struct RoadLayout {
    /// The control chain of a `Path`.
    QList<QPointF> roadPoints;
    /// For each entry, the middle of its downward run.
    QList<QPointF> tagPoints;
    /// For each entry but the first, the middle of the side run that leads to it.
    QList<QPointF> crossings;
};

/// A road of one downward run for each entry, joined by runs to the right and to the left in turn.
RoadLayout CreateRoadPointsPath(QPointF start, int horizontalSize, int verticalSize, qsizetype entryCount);

} // namespace Velmora::QEV::UI::Widget
