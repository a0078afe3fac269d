import QtQuick
import Velmora.QEV

// A cut gem.
UIMaskableMesh {
    id: root

    property color color: Theme.purplePower

    implicitHeight: Theme.artSmall
    implicitWidth: Theme.artSmall

    SkinnedMeshRenderer {
        anchors.fill: parent

        sharedMaterials: [
            MeshMaterial { color: root.color },
            MeshMaterial { color: Qt.lighter(root.color) }
        ]

        sharedMesh: Mesh {
            subMeshes: [[0, 1, 4, 2, 3, 4], [1, 2, 4, 3, 0, 4]]
            vertices: [0, 1, 0, 0.8, 0.3, 0, 0, -1, 0, -0.8, 0.3, 0, 0, 0.3, 0.8]
        }
    }
}
