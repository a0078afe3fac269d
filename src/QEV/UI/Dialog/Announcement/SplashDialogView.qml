import QtQuick
import Velmora.QEV

SplashDialog {
    id: root

    buttonContainer: buttons
    dialogShowHide: RevealShowHide { target: popup }
    infoContainer: blocks
    loadSpinner: spinner
    standardButton: StandardButtonView {}
    standardInfoWidget: StandardInfoWidgetView {}

    VPopup {
        id: popup

        padding: 0
        spacing: 0

        onDismissed: root.CloseDialogFromButton()

        RoundedImage {
            color: root.background
            implicitHeight: banner.implicitHeight
            topLeftRadius: Theme.radiusSheet
            topRightRadius: Theme.radiusSheet

            VColumn {
                id: banner

                padding: Theme.space24
                spacing: Theme.space16
                width: parent.width

                RoundedImage {
                    id: picture

                    image: root.image
                    implicitHeight: width / Theme.photoAspect
                    radius: Theme.radiusCard
                    visible: hasImage
                }

                VIconBadge {
                    color: Theme.accent
                    iconColor: Theme.ink
                    name: "bullhorn"
                    size: Theme.avatarMedium
                    visible: !picture.hasImage
                    width: size
                }

                VLabel {
                    inverted: true
                    text: root.title
                    variant: VLabel.Display
                    visible: text !== ""
                }
            }

            VIconButton {
                anchors.margins: Theme.space8
                anchors.right: parent.right
                anchors.top: parent.top
                fillColor: Theme.white
                iconName: "close"
                text: qsTr("Close")

                onClicked: root.CloseDialogFromButton()
            }
        }

        VColumn {
            id: blocks

            padding: Theme.space24
            spacing: Theme.space20
        }

        // Equal shares of one row, or a column when they would be too narrow to read.
        Grid {
            id: buttons

            readonly property real room: width - leftPadding - rightPadding

            columns: room / children.length >= Theme.artLarge ? Math.max(1, children.length) : 1
            padding: Theme.space24
            spacing: Theme.space8
            topPadding: 0

            ChildStretcher {
                container: buttons
                width: (buttons.room + buttons.spacing) / buttons.columns - buttons.spacing
            }
        }
    }

    LoadSpinnerView {
        id: spinner

        anchors.centerIn: parent
        color: Theme.accent
    }
}
