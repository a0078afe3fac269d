pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

TimelineGraphic {
    id: root

    readonly property bool hasLook: backgroundColor1.a > 0

    component Caption: VLabel {
        color: root.hasLook ? root.textColor : Theme.brandDeep
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        visible: text !== ""
    }

    RoundedImage {
        anchors.fill: parent
        color: root.hasLook ? root.backgroundColor1 : Theme.brandSoft
        endColor: root.hasLook ? root.backgroundColor2 : Theme.infoSoft
        gradient: RoundedImage.Diagonal
        topLeftRadius: Theme.radiusCard
        topRightRadius: Theme.radiusCard
    }

    VColumn {
        anchors.centerIn: parent
        spacing: Theme.space8
        width: root.width - 2 * Theme.cardPadding

        Caption {
            text: root.txtTopText
            variant: VLabel.Title
        }

        Item {
            implicitHeight: Theme.artMedium

            VIconBadge {
                anchors.centerIn: parent
                color: Theme.white
                name: "calendar-check"
                size: Theme.artMedium - Theme.space16
                visible: root.shields.length === 0
            }

            Row {
                id: layoutShields

                anchors.centerIn: parent
                spacing: Theme.space8

                Repeater {
                    model: root.shields

                    VRankShield {
                        id: shield

                        required property var modelData

                        color: modelData.color
                        markColor: modelData.icon ? Theme.transparent : color.hslLightness > 0.8 ? Theme.ink : Theme.white
                        size: Theme.artMedium

                        VIcon {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -Theme.space2
                            color: shield.color === Theme.challengeGold ? Theme.ink : Theme.white
                            name: shield.modelData.icon ?? ""
                            size: Theme.space40
                        }
                    }
                }
            }
        }

        Caption {
            text: root.txtBottomText
            variant: VLabel.Headline
        }
    }
}
