import QtQuick
import Velmora.QEV

SettingEntry {
    id: root

    implicitHeight: card.implicitHeight
    settingToggle: toggle

    ContentFadeInItem { canvasGroup: root }

    VCard {
        id: card

        spacing: Theme.space4
        width: root.width

        VLabel {
            rightPadding: toggle.width + Theme.space12
            text: root.txtTitle
            variant: VLabel.BodyStrong
        }

        VLabel {
            rightPadding: toggle.width + Theme.space12
            text: root.txtDescription
            variant: VLabel.Caption
        }
    }

    FillHandleToggleView {
        id: toggle

        anchors.right: parent.right
        anchors.rightMargin: Theme.cardPadding
        anchors.verticalCenter: parent.verticalCenter
        text: root.txtTitle

        onValueChanged: value => root.Btn_ToggleOn(value)
    }
}
