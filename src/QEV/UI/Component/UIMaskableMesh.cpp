/*
 * Gives each visible model below this item a canvas that draws its mesh.
 */
#include "QEV/UI/Component/UIMaskableMesh.h"

#include "QEV/UI/Component/MeshRenderers.h"

namespace Velmora::QEV::UI::Widget {

void UIMaskableMesh::Initialize()
{
    // The flag is set before the search, so models that are added or shown later are not picked up
    // by another call.
    if (std::exchange(m_initialized, true))
        return;
    for (SkinnedMeshRenderer* renderer : findChildren<SkinnedMeshRenderer*>()) {
        if (!renderer->isVisible() || !renderer->SharedMesh())
            continue;
        for (Material* material : renderer->SharedMaterials())
            material->SetShader(MASKABLE_MESH_SHADER_NAME);
        // A canvas already directly under the renderer is used again, so the model does not get a
        // second one.
        auto* canvas = renderer->findChild<CanvasRenderer*>({}, Qt::FindDirectChildrenOnly);
        (canvas ? canvas : new CanvasRenderer(renderer))->Show(*renderer->SharedMesh(), renderer->SharedMaterials());
    }
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_UIMaskableMesh.cpp"
