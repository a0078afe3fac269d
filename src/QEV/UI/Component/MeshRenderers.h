#pragma once

#include "Platform/Scene/Properties.h"

#include <QColor>
#include <QQuickPaintedItem>

namespace Velmora::QEV::UI::Widget {

/// The shape of a model, inside the cube from -1 to 1 with y pointing up.
class Mesh : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// x, y and z of each vertex.
    TEMPLATE_SETTING(QList<qreal>, vertices)
    /// For each material, a list of vertex indices: three to a triangle.
    TEMPLATE_SETTING(QVariantList, subMeshes)

public:
    using QObject::QObject;

    /// The triangles of a sub-mesh as they are seen from the front. Those with a missing vertex are left out.
    QList<QPolygonF> Triangles(qsizetype subMesh) const;
};

/// How a part of a model is drawn.
class Material : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MeshMaterial)
    TEMPLATE_SETTING(QString, shader)
    TEMPLATE_SETTING(QColor, color, Qt::white)

public:
    using QObject::QObject;

    QString Shader() const { return m_shader; }
    void SetShader(const QString& shader) { setProperty("shader", shader); }
    QColor Color() const { return m_color; }
};

/// A model's place in a template. It draws nothing until a `UIMaskableMesh` gives it a `CanvasRenderer`.
class SkinnedMeshRenderer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::Mesh*, sharedMesh)
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::Material, sharedMaterials)

public:
    using QQuickItem::QQuickItem;

    Mesh* SharedMesh() const { return m_sharedMesh; }
    const QList<Material*>& SharedMaterials() const { return m_sharedMaterials; }
};

/// Draws a mesh as a flat item that fills its parent, so that it is clipped and faded like any other.
class CanvasRenderer : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit CanvasRenderer(QQuickItem* parent);

    /// Each sub-mesh takes the colour of the material at its position.
    void Show(const Mesh& mesh, const QList<Material*>& materials);
    void paint(QPainter* painter) override;

private:
    QList<std::pair<QColor, QList<QPolygonF>>> m_parts;
};

} // namespace Velmora::QEV::UI::Widget
