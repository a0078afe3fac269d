/*
 * Flattens a mesh into coloured triangles and paints them. `Show` pairs the triangles of each
 * sub-mesh with its material's colour and asks for a repaint. `paint` works from these stored
 * pairs, so a later change to the mesh or a material appears only after another `Show`.
 */
#include "QEV/UI/Component/MeshRenderers.h"

#include <QPainter>
#include <QPainterPath>

namespace Velmora::QEV::UI::Widget {

QList<QPolygonF> Mesh::Triangles(qsizetype subMesh) const
{
    const QVariantList indices = m_subMeshes.value(subMesh).toList();
    QList<QPolygonF> triangles;
    // One or two indices left over at the end form no triangle and are ignored.
    for (qsizetype first = 0; first + 2 < indices.size(); first += 3) {
        QPolygonF triangle;
        for (const QVariant& index : indices.mid(first, 3)) {
            // Vertex 2 starts at position 6 and needs positions up to 8. Only x and y are used; z
            // is dropped.
            if (const qsizetype at = 3 * qsizetype(index.toInt()); at >= 0 && at + 2 < m_vertices.size())
                triangle.append({m_vertices[at], m_vertices[at + 1]});
        }
        if (triangle.size() == 3)
            triangles.append(triangle);
    }
    return triangles;
}

CanvasRenderer::CanvasRenderer(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The parent must not be null, since its size is read here and followed from now on.
    const auto fill = [this, parent] { setSize(parent->size()); };
    connect(parent, &QQuickItem::widthChanged, this, fill);
    connect(parent, &QQuickItem::heightChanged, this, fill);
    fill();
}

void CanvasRenderer::Show(const Mesh& mesh, const QList<Material*>& materials)
{
    m_parts.clear();
    for (qsizetype i = 0; i < materials.size(); ++i)
        m_parts.append({materials[i]->Color(), mesh.Triangles(i)});
    update();
}

void CanvasRenderer::paint(QPainter* painter)
{
    const qreal half = std::min(width(), height()) / 2;
    painter->translate(boundingRect().center());
    // In an item of 200 by 100, half is 50, so the mesh fills a centred square of 100 by 100. The
    // minus sign makes y point up.
    painter->scale(half, -half);
    for (const auto& [color, triangles] : std::as_const(m_parts)) {
        // A hairline in the same colour closes the seams between neighbours.
        painter->setPen(QPen(color, 0));
        painter->setBrush(color);
        for (const QPolygonF& triangle : triangles)
            painter->drawPolygon(triangle);
    }
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_MeshRenderers.cpp"
