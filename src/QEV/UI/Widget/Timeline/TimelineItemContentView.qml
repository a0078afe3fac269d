import QtQuick
import Velmora.QEV

TimelineItemContent {
    id: root

    implicitHeight: card.implicitHeight
    timelineDownload: footer.download
    timelineGraphic: graphic
    timelineImage: photo
    timelineImageGroup: group

    ContentFadeInItem {}

    VCard {
        id: card

        anchors.fill: parent
        padding: 0
        spacing: 0

        // One height for every body, so that nothing moves when a picture arrives.
        Item {
            implicitHeight: Math.max(Math.round(width / Theme.photoAspect), Theme.artHuge) + Theme.space24

            TimelineGraphicView {
                id: graphic

                anchors.fill: parent
            }

            TimelineImageView {
                id: photo

                anchors.fill: parent
            }

            TimelineImageGroupView {
                id: group

                anchors.fill: parent
            }

            // Where a group will be, until its photos have loaded.
            RoundedImage {
                anchors.fill: parent
                color: Theme.hairline
                topLeftRadius: Theme.radiusCard
                topRightRadius: Theme.radiusCard
                visible: group.loading

                VSpinner {
                    anchors.centerIn: parent
                    color: Theme.iconMuted
                }
            }
        }

        TimelineFooter {
            id: footer

            date: root.txtDate
            hasButtons: root.shareDownloadAllowed
            text: root.txtFooterText

            onShareClicked: root.OnShare()
        }
    }
}
