pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

TrophyDetailDialog {
    id: root

    defaultBackground: Theme.brandDeep
    dialogShowHide: RevealShowHide { target: popup }
    trophyContainer: holder
    trophyScaleDuration: 2 * Theme.secondsSlow
    trophyWidgetPrefab: Component { TrophyWidgetView { size: Theme.artHuge } }

    onFinishedShowing: TweenTrophyIn()

    VPopup {
        id: popup

        color: root.detailBackground

        onDismissed: root.CloseDialogFromButton()

        VColumn {
            spacing: Theme.space4
            visible: root.title !== ""

            VLabel {
                color: root.controlColor
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                variant: VLabel.Display
            }
            VLabel {
                color: root.controlColor
                horizontalAlignment: Text.AlignHCenter
                text: root.subTitle
                variant: VLabel.Overline
            }
        }
        VColumn {
            id: holder

            bottomPadding: Theme.space12
            topPadding: Theme.space8
        }
        VButton {
            fillColor: root.controlColor
            text: qsTr("View Trophy Case")
            textColor: Theme.textOn(root.controlColor)
            visible: root.trophyCaseButtonShown

            onClicked: root.OpenTrophyCase()
        }
        VButton {
            text: qsTr("Close")
            textColor: root.controlColor
            variant: VButton.Outline

            onClicked: root.CloseDialogFromButton()
        }
    }
}
