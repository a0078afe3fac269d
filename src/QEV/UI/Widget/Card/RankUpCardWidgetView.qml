import QtQuick
import Velmora.QEV

RankUpCardWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        tapName: qsTr("Open the new rank")

        action: VIcon {
            color: Theme.iconMuted
            name: "chevron-right"
        }
        cover: RoundedImage {
            id: backgroundImage

            color: root.colorCenter
            endColor: root.colorBackground
            gradient: RoundedImage.FromCenter
            implicitHeight: Theme.artHuge + Theme.space24
            topLeftRadius: Theme.radiusCard
            topRightRadius: Theme.radiusCard

            Column {
                anchors.centerIn: parent
                spacing: Theme.space12

                VRankShield {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: root.rankImage
                    size: Theme.artLarge
                    visible: root.rankImage.a > 0
                }

                VTag {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.rankName !== "" ? qsTr("%1 Rank").arg(Labels.Isolate(root.rankName))
                                               : qsTr("Rank not known yet")
                    tone: VTag.Light
                }
            }
        }
    }
}
