import QtQuick
import Velmora.Common

// A turning arc. It rests while it is not visible.
Item {
    id: root

    property real size: Theme.iconLarge
    property color color: Theme.brand
    property bool running: true

    implicitHeight: size
    implicitWidth: size

    Accessible.name: qsTr("Loading")
    Accessible.role: Accessible.Animation

    TintedSvg {
        anchors.centerIn: parent
        color: root.color
        height: root.size
        // Without a layer the software renderer turns the picture unfiltered.
        layer.enabled: true
        layer.smooth: true
        source: "Spinner.svg"
        width: root.size

        NumberAnimation on rotation {
            duration: Theme.durationSpin
            from: 0
            loops: Animation.Infinite
            running: root.running && root.visible
            to: 360
        }
    }
}
