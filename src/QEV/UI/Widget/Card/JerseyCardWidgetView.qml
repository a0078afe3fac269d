import QtQuick
import QtQuick.Layouts
import Velmora.QEV

JerseyCardWidget {
    id: root

    canvasGroup: frame
    cardBase: frame
    implicitHeight: frame.implicitHeight
    tweenDuration: Theme.secondsSlow

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        spacing: Theme.space12
        tapName: qsTr("Open the progress to the next rank")

        RowLayout {
            spacing: Theme.space12

            VIconBadge {
                color: Theme.accent
                iconColor: Theme.ink
                name: "tshirt-crew"
            }

            VLabel {
                text: root.titleTxt || qsTr("Does the jersey still fit?")
                variant: VLabel.Subtitle

                Layout.fillWidth: true
            }
        }

        VLabel {
            text: root.descriptionTxt || qsTr("Kids grow fast. Please check that the size we have on file is still right.")
        }

        VLabel {
            text: root.noticeTxt
            variant: VLabel.Caption
            visible: text !== ""
        }

        VDivider { visible: size.visible }

        RowLayout {
            spacing: Theme.space12

            VRichLabel {
                id: size

                taggedText: root.jerseySizeTxt
                visible: taggedText !== ""

                Layout.fillWidth: true
            }

            VButton {
                id: updateBtn

                text: qsTr("Update Size")

                Layout.fillWidth: !size.visible

                onClicked: root.OpenJerseyDialog()
            }
        }
    }
}
