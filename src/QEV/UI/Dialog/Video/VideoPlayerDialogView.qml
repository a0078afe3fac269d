pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora.QEV

VideoPlayerDialog {
    id: root

    readonly property bool failed: txtError !== ""
    readonly property bool controllable: scrubberReady && !failed

    component PlayerButton: VIconButton {
        fillColor: Theme.scrim
        iconColor: Theme.white

        onActiveFocusChanged: root.ShowControls()
    }

    dialogShowHide: RevealShowHide { target: backdrop }
    loader: spinner
    mediaPlayer: player

    VScrim {
        id: backdrop

        property real reveal: 1

        anchors.fill: parent
        color: Theme.black
        opacity: reveal

        Accessible.name: root.txtTitle
        Accessible.role: Accessible.Dialog

        Item {
            id: rotatedRoot

            anchors.centerIn: parent
            height: root.rotated ? parent.width : parent.height
            rotation: root.rotated ? 90 : 0
            width: root.rotated ? parent.height : parent.width

            VideoPlayerView {
                id: player

                anchors.centerIn: parent
                height: width / root.aspectRatio
                width: Math.min(parent.width, parent.height * root.aspectRatio)
            }

            RoundedImage {
                anchors.fill: player
                image: root.imgThumbnail
                opacity: Theme.mutedOpacity
                visible: hasImage
            }

            MouseArea {
                anchors.fill: parent

                onPressed: root.OnPointerDown()
            }

            Item {
                id: controlsGroup

                anchors.fill: parent
                opacity: root.controlsAlpha
                visible: root.controllable

                Rectangle {
                    anchors.fill: parent

                    gradient: Gradient {
                        GradientStop { color: Theme.scrim; position: 0 }
                        GradientStop { color: Theme.shadow; position: 0.5 }
                        GradientStop { color: Theme.black; position: 1.15 }
                    }
                }

                RowLayout {
                    anchors.centerIn: parent
                    spacing: Theme.space32

                    PlayerButton {
                        iconName: "rewind"
                        implicitHeight: Theme.space64
                        implicitWidth: Theme.space64
                        text: qsTr("Back 5 seconds")

                        onClicked: root.OnRewind()
                    }

                    PlayerButton {
                        fillColor: Theme.accent
                        iconColor: Theme.ink
                        iconName: root.playing ? "pause" : "play"
                        iconSize: Theme.iconHuge
                        implicitHeight: Theme.artMedium
                        implicitWidth: Theme.artMedium
                        text: root.playing ? qsTr("Pause") : qsTr("Play")

                        onClicked: root.playing ? root.OnPause() : root.OnPlay()
                    }

                    PlayerButton {
                        iconName: "fast-forward"
                        implicitHeight: Theme.space64
                        implicitWidth: Theme.space64
                        text: qsTr("Forward 5 seconds")

                        onClicked: root.OnFastForward()
                    }
                }

                RowLayout {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.space8
                    spacing: Theme.space8
                    width: parent.width - 2 * x
                    x: Theme.space24

                    VLabel {
                        inverted: true
                        text: root.ClockText(root.scrubberValue)
                        variant: VLabel.CaptionStrong

                        Layout.preferredWidth: Theme.space40
                    }

                    VideoScrubber {
                        to: root.scrubberMaximum
                        value: root.scrubberValue

                        Layout.fillWidth: true

                        onActiveFocusChanged: root.ShowControls()
                        onMoved: root.OnSliderChanged(value)
                    }

                    VLabel {
                        inverted: true
                        text: root.ClockText(root.scrubberMaximum)
                        variant: VLabel.CaptionStrong
                    }
                }
            }

            RowLayout {
                opacity: root.controllable ? root.controlsAlpha : 1
                width: parent.width - x - Theme.space12
                x: Theme.space24
                y: Theme.space12

                VLabel {
                    inverted: true
                    maximumLineCount: 1
                    text: root.txtTitle
                    variant: VLabel.Title

                    Layout.fillWidth: true
                }

                PlayerButton {
                    iconName: "close"
                    text: qsTr("Close")

                    onClicked: root.CloseDialogFromButton()
                }
            }

            // A touch on controls that cannot be seen only brings them back.
            MouseArea {
                anchors.fill: parent
                visible: root.controllable && root.controlsAlpha === 0

                onPressed: root.OnPointerDown()
            }

            LoadSpinnerView {
                id: spinner

                anchors.centerIn: parent
                color: Theme.white
                size: Theme.iconHuge
            }

            VEmptyState {
                anchors.centerIn: parent
                error: true
                inverted: true
                text: root.txtError
                title: qsTr("We couldn't play this video")
                visible: root.failed
                width: parent.width
            }

            VButton {
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "volume-off"
                size: VButton.Small
                text: qsTr("Your phone is muted. Tap to dismiss.")
                variant: VButton.Light
                visible: root.ctnMutedWarning
                y: Theme.space64

                onClicked: root.OnSilencedWarningDismissed()
            }
        }
    }
}
