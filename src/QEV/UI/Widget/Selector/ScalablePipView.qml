import QtQuick
import QtQuick.Layouts
import Velmora.QEV

ScalablePip {
    id: root

    property string accessibleName: label !== "" ? label : qsTr("Page %1").arg(itemIndex + 1)

    color: Theme.ink
    fontScaleTime: Theme.secondsNormal
    implicitHeight: Theme.touchTarget
    implicitWidth: Math.max(Theme.space40, Math.ceil(caption.implicitWidth) + Theme.space32)
    showingBorderWidth: Theme.borderThick
    showingFontSize: Theme.fontCaption

    // In a narrow row the labelled pip gives way; every pip keeps a whole target.
    Layout.fillWidth: true
    Layout.maximumWidth: Math.max(implicitWidth, Theme.touchTarget)
    Layout.minimumWidth: Theme.touchTarget

    Behavior on implicitWidth {
        VAnimation { duration: Theme.durationFast }
    }

    VTab {
        anchors.fill: parent
        arrowGroup: root.parent
        highlight: false
        radius: height / 2
        selected: root.selected
        text: root.accessibleName

        onClicked: root.Select()
    }

    Rectangle {
        anchors.centerIn: parent
        border.color: root.color
        border.width: root.borderWidth
        color: root.borderWidth > 0 ? Theme.transparent : root.color
        height: Theme.space32
        radius: height / 2
        width: root.width > Theme.touchTarget ? root.width - Theme.space8 : height

        VLabel {
            id: caption

            anchors.centerIn: parent
            color: root.textIsWhite ? Theme.white : root.color
            font.pixelSize: root.showingFontSize
            horizontalAlignment: Text.AlignHCenter
            scale: root.fontScale
            text: root.text
            variant: VLabel.CaptionStrong
            width: parent.width - Theme.space8
            wrapMode: Text.NoWrap

            Accessible.ignored: true
        }
    }
}
