import QtQuick
import Velmora.QEV

// Its picture lies on the road and its texts reach towards the middle; `mirrored` is for the road's right side.
RoadmapMonthlyTag {
    id: root

    property bool mirrored: false
    readonly property bool current: status === 0
    readonly property bool upcoming: status === 2
    readonly property PillarLook look: PillarLook { pillar: root.pillar }

    avatarImage: avatar
    implicitHeight: Theme.avatarMedium + 2 * Theme.space12
    implicitWidth: Math.ceil(Math.max(title.implicitWidth, month.implicitWidth, category.implicitWidth))
                   + Theme.avatarMedium + 2 * Theme.space12 + Theme.space32
    transformOrigin: mirrored ? Item.Right : Item.Left
    x: anchorPoint.x - (mirrored ? width : 0)
    y: anchorPoint.y - height / 2

    VTapArea {
        anchors.fill: parent
        radius: height / 2
        text: root.txtMonth + ": " + root.txtTitle

        LayoutMirroring.childrenInherit: true
        LayoutMirroring.enabled: root.mirrored

        background: Rectangle {
            border.color: root.current ? Theme.brand : Theme.hairline
            border.width: root.current ? Theme.borderThick : Theme.borderThin
            color: Theme.surface
            radius: height / 2
        }

        onClicked: root.Btn_LoadDialog()

        VIconBadge {
            id: badge

            anchors.left: parent.left
            anchors.leftMargin: Theme.space12
            anchors.verticalCenter: parent.verticalCenter
            color: root.upcoming ? Theme.track : root.look.fill
            iconColor: root.upcoming ? Theme.iconMuted : Theme.white
            name: root.look.iconName
            size: Theme.avatarMedium
            visible: !root.current
        }
        AvatarImageView {
            id: avatar

            anchors.fill: badge
            visible: root.current
        }
        VIconBadge {
            anchors.bottom: badge.bottom
            anchors.right: badge.right
            anchors.rightMargin: -Theme.space4
            color: root.current ? Theme.accent : Theme.surface
            iconColor: root.status === 1 ? Theme.success : Theme.ink
            name: ["map-marker", "check", "clock"][root.status]
            size: Theme.iconMedium
        }
        VColumn {
            anchors.left: badge.right
            anchors.leftMargin: Theme.space12
            anchors.right: parent.right
            anchors.rightMargin: Theme.space24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            VLabel {
                id: month

                color: root.current ? Theme.brand : Theme.textSecondary
                horizontalAlignment: Text.AlignLeft
                text: root.txtMonth
                variant: VLabel.Overline
                wrapMode: Text.NoWrap
            }
            VLabel {
                id: title

                horizontalAlignment: Text.AlignLeft
                text: root.txtTitle
                variant: VLabel.Subtitle
                wrapMode: Text.NoWrap
            }
            VLabel {
                id: category

                horizontalAlignment: Text.AlignLeft
                text: root.txtStatus
                variant: VLabel.Caption
                visible: text !== ""
                wrapMode: Text.NoWrap
            }
        }
    }
}
