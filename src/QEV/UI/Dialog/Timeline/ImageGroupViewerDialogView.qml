pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

ImageGroupViewerDialog {
    id: root

    ctnContent: sheet.column
    dialogShowHide: RevealShowHide { target: sheet }

    imageGroupItemPrefab: Component {
        ImageGroupViewerItem {
            id: item

            implicitHeight: card.implicitHeight
            timelineDownload: footer.download
            timelineImage: photo

            VCard {
                id: card

                anchors.fill: parent
                color: Theme.canvas
                padding: 0
                spacing: 0

                TimelineImageView {
                    id: photo

                    height: Math.round(width / (imageAspect || Theme.photoAspect))
                }

                TimelineFooter {
                    id: footer

                    date: item.txtDate

                    onShareClicked: item.OnShare()
                }
            }
        }
    }

    VSheet {
        id: sheet

        title: qsTr("Class Photos")

        onDismissed: root.CloseDialogFromButton()
    }
}
