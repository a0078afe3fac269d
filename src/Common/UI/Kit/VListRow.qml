import QtQuick
import QtQuick.Layouts
import Velmora.Common

// A tappable row of a menu or list: icon, `text`, subtitle, value, the items in `trailing`, and a chevron.
VTapArea {
    id: root

    property string iconName
    property color iconColor: Theme.brand
    property color iconFill: Theme.brandSoft
    property color textColor: Theme.ink
    property string subtitle
    property string value
    property bool chevron: true
    property bool divider: false
    property alias trailing: trailingRow.data

    horizontalPadding: Theme.space16
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    radius: Theme.radiusCard
    verticalPadding: Theme.space12

    Accessible.description: Labels.ToAccessibleName(subtitle)

    contentItem: RowLayout {
        opacity: root.enabled ? 1 : Theme.mutedOpacity
        spacing: Theme.space12

        VIconBadge {
            color: root.iconFill
            iconColor: root.iconColor
            name: root.iconName
            visible: name !== ""
        }

        VColumn {
            spacing: Theme.space2

            Layout.fillWidth: true
            Layout.preferredWidth: 0

            VLabel {
                color: root.textColor
                text: root.text
                variant: VLabel.BodyStrong

                Accessible.ignored: true
            }

            VLabel {
                text: root.subtitle
                variant: VLabel.Caption
                visible: text !== ""
            }
        }

        VLabel {
            color: Theme.textSecondary
            lineHeight: Theme.lineHeightTight
            text: root.value
            visible: text !== ""
            wrapMode: Text.NoWrap

            Layout.maximumWidth: Theme.artLarge
        }

        Row {
            id: trailingRow

            spacing: Theme.space8
            visible: children.length > 0
        }

        VIcon {
            color: Theme.iconMuted
            name: "chevron-right"
            visible: root.chevron
        }
    }

    VDivider {
        anchors.bottom: parent.bottom
        visible: root.divider
        width: root.availableWidth
        x: root.leftPadding
    }
}
