import QtQuick
import Velmora.QEV

TrophyWidget {
    id: root

    property real size: Theme.artMedium

    implicitHeight: column.implicitHeight
    implicitWidth: size
    medal: face
    textColor: Theme.ink

    VColumn {
        id: column

        spacing: Theme.space8
        width: root.width

        Item {
            height: root.size

            VTapArea {
                anchors.centerIn: parent
                enabled: root.clickable
                height: root.size
                highlight: false
                radius: Theme.radiusCard
                scale: down ? Theme.pressedScale : 1
                text: root.trophyName
                width: Math.min(root.size, root.width)

                onClicked: root.OnClicked()

                Item {
                    id: face

                    anchors.fill: parent

                    VIconBadge {
                        anchors.fill: parent
                        color: Theme.warningSoft
                        iconColor: Theme.challengeBronze
                        name: "trophy"
                        size: Math.round(root.size * 0.75)
                        visible: !picture.hasImage
                    }
                    RoundedImage {
                        id: picture

                        anchors.fill: parent
                        fillMode: RoundedImage.Fit
                        image: root.imageTrimmed
                    }
                }
            }
        }
        VLabel {
            color: root.textColor
            horizontalAlignment: Text.AlignHCenter
            text: root.trophyName
            topPadding: Theme.space8
            variant: VLabel.Headline
            visible: root.detailsShown
        }
        VLabel {
            color: root.textColor
            horizontalAlignment: Text.AlignHCenter
            text: root.trophyDetails
            visible: root.detailsShown
        }
        VRichLabel {
            color: root.textColor
            horizontalAlignment: Text.AlignHCenter
            taggedText: root.trophyEarnedDate
            variant: VLabel.Caption
            visible: root.dateShown && taggedText !== ""
        }
    }
}
