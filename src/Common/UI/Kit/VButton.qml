import QtQuick
import Velmora.Common

// A round text button with an optional icon. `fillColor` and `textColor` override the variant's.
VTapArea {
    id: root

    enum Variant { Primary, Accent, Secondary, Outline, Ghost, Danger, Light }
    enum Size { Regular, Large, Small }

    property int variant: VButton.Primary
    property int size: VButton.Regular
    property string iconName
    // Shows a spinner in place of the label.
    property bool busy: false
    property color fillColor: [Theme.brand, Theme.accent, Theme.brandSoft, Theme.transparent, Theme.transparent,
        Theme.danger, Theme.white][variant]
    property color textColor: [Theme.textOnDark, Theme.ink, Theme.brand, Theme.ink, Theme.brand, Theme.textOnDark,
        Theme.ink][variant]
    property color borderColor: variant === VButton.Outline ? textColor : Theme.transparent
    property real borderWidth: variant === VButton.Outline ? Theme.borderThick : 0

    bottomInset: topInset
    font.family: Theme.fontFamily
    font.pixelSize: size === VButton.Small ? Theme.fontCaption : size === VButton.Large ? Theme.fontInput : Theme.fontBody
    font.weight: Font.Bold
    horizontalPadding: size === VButton.Small || variant === VButton.Ghost ? Theme.space16 : Theme.space20
    implicitHeight: size === VButton.Large ? Theme.buttonHeightLarge : Theme.buttonHeight
    radius: (height - topInset - bottomInset) / 2
    scale: down ? Theme.pressedScale : 1
    topInset: size === VButton.Small ? (Theme.touchTarget - Theme.buttonHeightSmall) / 2 : 0

    background: Rectangle {
        border.color: root.borderColor
        border.width: root.borderWidth
        color: root.fillColor
        opacity: root.enabled || root.busy ? 1 : Theme.disabledOpacity
        radius: root.radius
    }

    contentItem: Item {
        id: content

        readonly property real iconSpace: icon.visible ? icon.width + Theme.space8 : 0

        implicitWidth: Math.ceil(label.implicitWidth) + iconSpace
        opacity: root.enabled || root.busy ? 1 : Theme.mutedOpacity

        VIcon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            color: root.textColor
            name: root.iconName
            opacity: root.busy ? 0 : 1
            size: Theme.iconSmall
            visible: name !== ""
            x: Math.max(0, (content.width - content.implicitWidth) / 2)
        }

        Text {
            id: label

            anchors.fill: parent
            anchors.leftMargin: content.iconSpace
            color: root.textColor
            elide: Text.ElideRight
            font: root.font
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            visible: !root.busy
        }

        VSpinner {
            anchors.centerIn: parent
            color: root.textColor
            size: Theme.iconMedium
            visible: root.busy
        }
    }

    Behavior on scale {
        VAnimation { duration: Theme.durationFast }
    }
}
