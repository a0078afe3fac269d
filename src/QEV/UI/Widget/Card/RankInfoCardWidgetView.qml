import QtQuick
import Velmora.QEV

RankInfoCardWidget {
    id: root

    cardBase: frame
    implicitHeight: frame.implicitHeight

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        tapName: root.levelLabel !== "" ? root.levelLabel + ", " + link.caption : qsTr("Open rank and level")

        CardLinkRow {
            id: link

            caption: qsTr("See the full progress")
            hasPicture: root.rankImage.a > 0
            title: root.levelLabel

            VRankShield {
                color: root.rankImage
                rimColor: Theme.hairline
            }
        }
    }
}
