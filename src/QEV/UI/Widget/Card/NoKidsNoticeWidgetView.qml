import QtQuick
import Velmora.QEV

NoKidsNoticeWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight
    txtNoKidsMessage: qsTr("Please ask your center to link your kid to this address.")
    txtNoKidsTitle: qsTr("No kids are linked to {user_email} yet")

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        DialogHeading {
            bottomPadding: Theme.space16
            iconName: "account-multiple"
            text: root.txtNoKidsMessage
            title: root.txtNoKidsTitle
            topPadding: Theme.space16
        }
    }
}
