import QtQuick
import QtQuick.Layouts
import Velmora.QEV

ScreenHeader {
    id: root

    avatarImage: avatar
    contentCanvas: content
    fadeDuration: Theme.durationFast / 1000
    implicitHeight: Theme.headerHeight + DisplayMetrics.topInset
    moveDuration: Theme.durationSlow / 1000

    Rectangle {
        id: content

        color: root.backgroundColor
        height: root.height
        visible: root.reveal > 0
        width: root.width
        y: (root.reveal - 1) * height

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: backButton.visible ? Theme.space4 : Theme.screenMargin
            anchors.rightMargin: Theme.space12
            anchors.topMargin: DisplayMetrics.topInset
            spacing: backButton.visible ? Theme.space4 : Theme.space12

            VIconButton {
                id: backButton

                iconColor: root.textColor
                iconName: root.closeImageShown ? "close" : "arrow-left"
                text: root.closeImageShown ? qsTr("Close") : qsTr("Back")
                visible: root.backImageShown || root.closeImageShown

                onClicked: root.OnButton()
            }

            VIcon {
                color: root.textColor
                name: "map-marker"
                visible: root.mainImageShown
            }

            VLabel {
                Layout.fillWidth: true
                color: root.textColor
                fontSizeMode: Text.HorizontalFit
                maximumLineCount: 1
                minimumPixelSize: Theme.fontCaption
                text: root.titleShown ? Labels.ToPlainText(root.title) : ""
                variant: VLabel.Title
                wrapMode: Text.NoWrap
            }

            VTapArea {
                radius: width / 2
                text: qsTr("Switch kid")
                visible: root.avatarShown

                // Heard after its name, so that a reader knows whose screen this is before switching.
                Accessible.description: avatar.kidName !== "" ? qsTr("%1 shown").arg(Labels.ToAccessibleName(avatar.kidName)) : ""

                onClicked: root.Profile()

                AvatarImageView {
                    id: avatar

                    anchors.centerIn: parent
                    height: Theme.avatarSmall
                    width: Theme.avatarSmall
                }
            }
        }
    }
}
