/*
 * Lays out a winding road and turns it into drawable geometry. CreateRoadPointsPath yields a
 * control chain, Path walks its cubic segments to drop samples at a fixed spacing, and
 * CreateRoadMesh sets a vertex on either side of each sample. TextureRepeat works from the number
 * of samples, so it depends on the same spacing that produced them.
 */
#include "QEV/UI/Widget/Roadmap/RoadGeometry.h"

#include <QLineF>
#include <cmath>

namespace Velmora::QEV::UI::Widget {

namespace {

double Distance(QPointF from, QPointF to)
{
    return QLineF(from, to).length();
}

QPointF Normalized(QPointF vector)
{
    const double length = Distance({}, vector);
    // Coinciding points have no direction and yield zero instead of a division by almost nothing.
    return length > 0.00001 ? vector / length : QPointF();
}

QPointF EvaluateCubic(const QPointF* p, double t)
{
    const double u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

} // namespace

Path::Path(QPointF centre)
    : points{centre + QPointF(-1, 0), centre + QPointF(-0.5, 0.5), centre + QPointF(0.5, -0.5), centre + QPointF(1, 0)}
{
}

QList<QPointF> Path::CalculateEvenlySpacedPoints(double spacing, double resolution) const
{
    QList<QPointF> samples = points.mid(0, 1);
    // With a spacing of zero or less the inner loop below would never end.
    if (samples.isEmpty() || spacing <= 0)
        return samples;

    QPointF previous = points.first();
    double sinceLastSample = 0;
    for (qsizetype segment = 0; segment < NumSegments(); ++segment) {
        const QPointF* p = &points[3 * segment];
        const double controlNet = Distance(p[0], p[1]) + Distance(p[1], p[2]) + Distance(p[2], p[3]);
        // The length is estimated as the chord plus half the control net: a straight run of 100
        // counts as 150 and gets 1500 steps at resolution 1. Four equal points give no steps, so
        // nothing is divided by zero.
        const int steps = int(std::ceil((Distance(p[0], p[3]) + controlNet / 2) * resolution * 10));
        for (int step = 1; step <= steps; ++step) {
            const QPointF point = EvaluateCubic(p, double(step) / steps);
            sinceLastSample += Distance(previous, point);
            // One step may pass several samples. At spacing 1, a distance of 2.5 places them 1.5
            // and 0.5 back from the point, and the 0.5 carries over, even into the next segment. A
            // remainder at the road's end gets no sample.
            while (sinceLastSample >= spacing) {
                sinceLastSample -= spacing;
                samples << point + Normalized(previous - point) * sinceLastSample;
            }
            previous = point;
        }
    }
    return samples;
}

RoadMesh CreateRoadMesh(const QList<QPointF>& points, bool isClosed, double roadWidth)
{
    const int count = int(points.size());
    RoadMesh mesh;
    mesh.vertices.reserve(2 * points.size());
    mesh.uvs.reserve(2 * points.size());
    mesh.triangles.reserve(6 * points.size());
    for (int k = 0; k < count; ++k) {
        const bool hasNext = isClosed || k < count - 1;
        const bool hasPrevious = isClosed || k > 0;
        // An end of an open road uses itself in place of the absent neighbour. A lone point has no
        // direction, so both its vertices fall on it.
        const QPointF direction
            = Normalized(points[hasNext ? (k + 1) % count : k] - points[hasPrevious ? (k - 1 + count) % count : k]);
        const QPointF toLeftEdge = QPointF(-direction.y(), direction.x()) * roadWidth / 2;
        mesh.vertices << points[k] + toLeftEdge << points[k] - toLeftEdge;

        // Runs from 0 up to 1 at the middle and back: five samples get 0, 0.5, 1, 0.5, 0.
        const double v = count > 1 ? 1 - std::abs(2.0 * k / (count - 1) - 1) : 0;
        mesh.uvs << QPointF(0, v) << QPointF(1, v);
        if (hasNext) {
            // Two triangles fill the stretch to the next sample; the modulo leads a closed road
            // back to its first vertices.
            for (const int corner : {0, 2, 1, 1, 2, 3})
                mesh.triangles << (2 * k + corner) % (2 * count);
        }
    }
    return mesh;
}

int TextureRepeat(qsizetype sampleCount, float spacing, float tiling)
{
    return int(std::nearbyint(spacing * (tiling * float(sampleCount)) * 0.05f));
}

RoadLayout CreateRoadPointsPath(QPointF start, int horizontalSize, int verticalSize, qsizetype entryCount)
{
    constexpr QPointF LeadIn(0, 100);
    const QPointF down(0, -verticalSize);
    RoadLayout road;
    QPointF at = start;
    const auto run = [&](QPointF distance, QList<QPointF>& middles) {
        // After the two lead-in points, each run's middle lands on an anchor and its ends on
        // controls. So the curve passes through the middles but rounds the corners.
        road.roadPoints << at << at + distance / 2 << at + distance;
        middles << at + distance / 2;
        at += distance;
    };

    if (entryCount > 0)
        road.roadPoints << start << start + LeadIn;
    for (qsizetype entry = 0; entry < entryCount; ++entry) {
        if (entry > 0)
            run(QPointF(entry % 2 == 1 ? horizontalSize : -horizontalSize, 0), road.crossings);
        run(down, road.tagPoints);
    }
    // This half is rounded toward zero, unlike those above.
    const int halfDown = verticalSize / 2;
    // These two complete the last segment, one downward run past the last entry. Without entries
    // they are the only points and form no segment.
    road.roadPoints << at - QPointF(0, halfDown) << at + down;
    return road;
}

} // namespace Velmora::QEV::UI::Widget
