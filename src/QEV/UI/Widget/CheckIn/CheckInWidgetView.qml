import QtQuick
import Velmora.QEV

CheckInWidget {
    id: root

    allContentLoadSpinner: cardSpinner
    cardBase: frame
    checkInElements: buttons
    classLabel: status
    contentCanvas: content
    implicitHeight: frame.implicitHeight
    loadSpinner: queuedSpinner
    scaleTime: Theme.secondsNormal

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        color: Theme.brand

        Item {
            id: content

            enabled: !root.tapBlocker
            implicitHeight: Math.max(texts.implicitHeight, Theme.buttonHeight)

            VColumn {
                id: texts

                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.space4
                width: buttons.x - Theme.space8

                VLabel {
                    inverted: true
                    text: root.hasUpcomingClass ? root.dateTimeText : qsTr("Next class")
                    variant: VLabel.Overline
                }

                VRichLabel {
                    id: status

                    font.pixelSize: Theme.fontInput
                    font.weight: Font.Medium
                    inverted: true
                    lineHeight: Theme.lineHeightTight
                    taggedText: root.hasUpcomingClass ? root.classText : qsTr("<b>No upcoming classes</b>")

                    VAnnouncement { text: root.classNews }
                }
            }

            Row {
                id: buttons

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter

                VButton {
                    enabled: root.checkInButtonInteractable
                    focusPolicy: root.queued ? Qt.NoFocus : Qt.TabFocus
                    text: qsTr("Check In")
                    variant: VButton.Accent
                    visible: root.checkInButton && !root.disabledButton

                    Accessible.description: root.hasUpcomingClass ? "" : qsTr("No upcoming class")

                    onClicked: root.CheckInButton()
                }

                VButton {
                    fillColor: Theme.veilOnDark
                    text: qsTr("Check In")
                    textColor: Theme.textOnDarkSecondary
                    visible: root.disabledButton

                    Accessible.description: qsTr("Not open yet")

                    onClicked: root.OnDisabledButton()
                }

                VIconBadge {
                    color: Theme.accent
                    iconColor: Theme.ink
                    name: "check"
                    size: Theme.buttonHeight
                    visible: root.checkedInIcon
                }
            }

            LoadSpinnerView {
                id: queuedSpinner

                anchors.right: parent.right
                anchors.rightMargin: Theme.space8
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.accent
            }
        }
    }

    LoadSpinnerView {
        id: cardSpinner

        anchors.centerIn: parent
        color: Theme.white
    }
}
