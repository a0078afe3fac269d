import QtQuick
import Velmora.App

// Why the program cannot start: the reason, the place at fault and what to do. It is as tall as its text.
StartFailure {
    id: root

    readonly property string title: qsTr("Velmora Parent can't start")

    anchors.fill: parent
    closeButton: close
    implicitHeight: scroll.contentHeight

    Accessible.description: Labels.ToAccessibleName(root.reason)
    Accessible.name: Labels.ToAccessibleName(root.title)
    Accessible.role: Accessible.Dialog

    Rectangle {
        anchors.fill: parent
        color: Theme.canvas
    }

    VScrollView {
        id: scroll

        anchors.fill: parent
        alwaysBounce: false
        bottomPadding: Theme.space24
        spacing: Theme.space16
        topPadding: Theme.space32

        DialogHeading {
            iconColor: Theme.danger
            iconFill: Theme.dangerSoft
            iconName: "alert-circle-outline"
            text: root.reason
            title: root.title
        }

        VCard {
            padding: Theme.space16
            spacing: Theme.space4

            VLabel {
                text: root.placeName
                variant: VLabel.Overline
            }

            VLabel {
                text: root.path
                variant: VLabel.BodyStrong
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }

        VLabel {
            color: Theme.textSecondary
            text: root.advice
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        VLabel {
            text: root.command
            variant: VLabel.BodyStrong
            visible: text !== ""
        }

        Item {
            implicitHeight: close.height

            VButton {
                id: close

                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Close")

                Accessible.description: Labels.ToAccessibleName(root.reason)

                onClicked: root.Close()
            }
        }
    }
}
