import QtQuick
import Velmora.Common

// A rounded surface whose children stack in a padded `VColumn`. With a `tapName` the whole card can be tapped.
Rectangle {
    id: root

    default property alias content: column.data
    readonly property alias column: column
    property alias padding: column.padding
    property alias spacing: column.spacing
    property string tapName
    property alias selectable: tapArea.selectable
    property alias selected: tapArea.selected
    // For a card that is one of a set of choices: heard as a radio button, on while `checked`.
    property alias tapRole: tapArea.accessibleRole
    property alias checked: tapArea.checked
    property alias arrowGroup: tapArea.arrowGroup

    signal clicked

    color: Theme.surface
    implicitHeight: column.implicitHeight
    radius: Theme.radiusCard

    Rectangle {
        color: Theme.shadow
        height: root.height
        radius: root.radius
        visible: root.color.a === 1
        width: root.width
        y: Theme.borderThin
        z: -1
    }

    VTapArea {
        id: tapArea

        anchors.fill: parent
        radius: root.radius
        text: root.tapName
        visible: text !== ""

        onClicked: root.clicked()
    }

    VColumn {
        id: column

        padding: Theme.cardPadding
        spacing: Theme.space8
        width: root.width
    }
}
