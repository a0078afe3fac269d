import QtQuick
import Velmora.Common

// A small pill with a status or a category, and an optional icon.
Rectangle {
    id: root

    enum Tone { Info, Neutral, Success, Warning, Danger, Accent, Light }

    property alias text: label.text
    property string iconName
    property int tone: VTag.Info
    property color textColor: [Theme.info, Theme.ink, Theme.success, Theme.warning, Theme.danger, Theme.ink,
        Theme.ink][tone]

    color: [Theme.infoSoft, Theme.canvas, Theme.successSoft, Theme.warningSoft, Theme.dangerSoft, Theme.accent,
        Theme.white][tone]
    implicitHeight: Theme.tagHeight
    implicitWidth: label.anchors.leftMargin + Math.ceil(label.implicitWidth) + Theme.space12
    radius: height / 2

    VIcon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        color: root.textColor
        name: root.iconName
        size: Theme.iconTiny
        x: Theme.space8
    }

    VLabel {
        id: label

        anchors.fill: parent
        anchors.leftMargin: Theme.space12 + (root.iconName === "" ? 0 : icon.width)
        anchors.rightMargin: Theme.space12
        color: root.textColor
        font.pixelSize: Theme.fontOverline
        horizontalAlignment: Text.AlignHCenter
        variant: VLabel.CaptionStrong
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
    }
}
