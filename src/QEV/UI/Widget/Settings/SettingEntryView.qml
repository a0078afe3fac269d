import QtQuick
import QtQuick.Layouts
import Velmora.QEV

SettingEntry {
    id: root

    settingToggle: toggle
    implicitHeight: card.implicitHeight

    ContentFadeInItem {}

    VCard {
        id: card

        width: root.width

        RowLayout {
            spacing: Theme.space12

            VColumn {
                Layout.fillWidth: true
                spacing: Theme.space2

                VLabel {
                    text: root.txtTitle
                    variant: VLabel.Subtitle
                }

                VLabel {
                    text: root.txtDescription
                    variant: VLabel.Caption
                }
            }

            FillHandleToggleView {
                id: toggle

                text: root.txtTitle

                onValueChanged: value => root.Btn_ToggleOn(value)
            }
        }
    }
}
