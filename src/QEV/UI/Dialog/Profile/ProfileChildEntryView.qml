import QtQuick
import Velmora.QEV

ProfileChildEntry {
    id: root

    avatarImage: avatar
    implicitHeight: Math.max(avatar.height, names.height) + 2 * Theme.space12

    Rectangle {
        anchors.fill: parent
        border.color: Theme.brand
        border.width: root.selected ? Theme.borderThick : 0
        color: root.selected ? Theme.brandSoft : Theme.canvas
        radius: Theme.radiusCard
    }

    VTapArea {
        anchors.fill: parent
        radius: Theme.radiusCard
        text: root.firstName
        Accessible.checked: root.selected
        Accessible.role: Accessible.RadioButton

        onClicked: root.Button_OnSelected()
    }

    AvatarImageView {
        id: avatar

        anchors.verticalCenter: parent.verticalCenter
        size: Theme.touchTarget
        x: Theme.space12
    }

    VColumn {
        id: names

        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.space2
        width: profile.x - x
        x: avatar.x + avatar.width + Theme.space12

        VLabel {
            Accessible.ignored: true
            text: root.firstName
            variant: VLabel.Subtitle
        }

        VLabel {
            color: root.selected ? Theme.brand : Theme.textSecondary
            text: root.selected ? qsTr("Active · %1").arg(root.studioName) : root.studioName
            variant: VLabel.Caption
        }
    }

    VIconButton {
        id: profile

        anchors.right: parent.right
        anchors.rightMargin: Theme.space12
        anchors.verticalCenter: parent.verticalCenter
        fillColor: Theme.surface
        iconColor: Theme.brand
        iconName: "account"
        text: qsTr("%1's profile").arg(root.firstName)

        onClicked: root.ButtonLoadChildProfile()
    }
}
