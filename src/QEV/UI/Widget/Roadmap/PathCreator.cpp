/*
 * Samples the road's curve, widens the samples into a ribbon and gives the template its rim and
 * middle line, flipped to the scene's y direction.
 */
#include "QEV/UI/Widget/Roadmap/PathCreator.h"

#include <QTransform>

namespace Velmora::QEV::UI::Widget {

void PathCreator::UpdateRoad(const QList<QPointF>& roadPoints)
{
    m_path.points = roadPoints;
    const QList<QPointF> samples = m_path.CalculateEvenlySpacedPoints(m_spacing);
    const RoadMesh mesh = CreateRoadMesh(samples, false, m_roadWidth);

    // Down the left vertices and back up the right ones.
    QPolygonF edge(mesh.vertices.size());
    // Three samples take the vertices in the order 0, 2, 4, 5, 3, 1.
    for (qsizetype sample = 0; sample < samples.size(); ++sample) {
        edge[sample] = mesh.vertices[2 * sample];
        edge[edge.size() - 1 - sample] = mesh.vertices[2 * sample + 1];
    }
    const auto toScene = QTransform::fromScale(1, -1);
    m_outline = QVariant::fromValue(toScene.map(edge));
    m_centreLine = QVariant::fromValue(toScene.map(QPolygonF(samples)));
    const int repeat = TextureRepeat(samples.size(), float(m_spacing), float(m_tiling));
    // 100 samples at spacing and tiling 1 repeat 5 times, so one repeat is 20 long. No repeat
    // would divide by zero.
    m_patternLength = repeat > 0 ? m_spacing * double(samples.size()) / repeat : 1;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_PathCreator.cpp"
