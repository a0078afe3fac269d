import QtQuick
import Velmora.QEV

MailCardWidget {
    cardBase: frame
    implicitHeight: frame.implicitHeight

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        tapName: qsTr("Open the inbox")

        CardLinkRow {
            caption: qsTr("Messages from your center")
            title: qsTr("Your inbox")

            VIconBadge {
                name: "email"
                size: Theme.touchTarget
            }
        }
    }
}
