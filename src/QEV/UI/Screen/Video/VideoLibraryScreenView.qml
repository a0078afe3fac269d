pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

VideoLibraryScreen {
    id: root

    categoryButtonContainer: categories
    categoryFadeIn: categoryCascade
    loader: loaderWidget
    showHide: ScreenFade { canvasGroup: root }
    videoCardContainer: cards
    videoCardPrefab: Component { VideoCardWidgetView {} }
    videoFadeIn: videoCascade
    videoScroll: videos

    categoryButtonPrefab: Component {
        ImageTextButton {
            id: tile

            implicitHeight: Theme.artLarge + Theme.space32
            width: (categories.width - categories.spacing) / 2

            ContentFadeInItem {}

            VCard {
                anchors.fill: parent
                spacing: Theme.space12
                tapName: tile.text

                onClicked: tile.clicked()

                Item {
                    implicitHeight: Theme.artMedium

                    RoundedImage {
                        id: icon

                        anchors.centerIn: parent
                        fillMode: RoundedImage.Fit
                        height: parent.height
                        image: tile.image
                        width: height
                    }

                    VIconBadge {
                        anchors.centerIn: parent
                        name: "video"
                        size: Theme.artMedium - Theme.space16
                        visible: !icon.hasImage
                    }
                }

                VLabel {
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: Theme.lineHeightTight
                    maximumLineCount: 2
                    text: tile.text
                    variant: VLabel.BodyStrong

                    Accessible.ignored: true
                }
            }
        }
    }

    ContentFadeInView {
        id: categoryCascade

        activateOnStart: false
        contentContainer: categories
    }

    ContentFadeInView {
        id: videoCascade

        activateOnStart: false
        contentContainer: cards
    }

    VPage {
        VScrollView {
            anchors.fill: parent
            visible: root.categoryRoot

            VLabel {
                padding: Theme.space4
                text: qsTr("What would you like to work on?")
                variant: VLabel.Title
            }

            Flow {
                id: categories

                spacing: Theme.cardGap
            }
        }

        VScrollView {
            id: videos

            anchors.fill: parent
            visible: root.videoRoot

            VLabel {
                padding: Theme.space4
                text: root.videoCategoryTitle
                variant: VLabel.Headline
            }

            VColumn { id: cards }
        }

        VEmptyState {
            anchors.fill: parent
            iconName: "video"
            text: qsTr("Coaching videos will show up here. Please come back a little later.")
            title: qsTr("No videos right now")
            visible: root.noContentText
        }

        LoaderWidgetView {
            id: loaderWidget

            anchors.centerIn: parent
        }
    }
}
