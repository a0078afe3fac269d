import QtQuick
import Velmora.QEV

EnableLocationDialog {
    id: root

    dialogShowHide: RevealShowHide { target: popup }

    VPopup {
        id: popup

        onDismissed: root.CloseDialogFromButton()

        DialogHeading {
            iconName: "map-marker"
            text: qsTr("Your location tells us that you have arrived at your center when you check in.")
            title: qsTr("Share your location?")
        }

        VButton {
            text: qsTr("Share Location")

            onClicked: root.ShareLocation()
        }

        VButton {
            text: qsTr("How We Use It")
            variant: VButton.Secondary

            onClicked: root.LocationSharingInfoLink()
        }

        VButton {
            text: qsTr("Not Now")
            variant: VButton.Ghost

            onClicked: root.CloseDialogFromButton()
        }
    }
}
