import QtQuick
import Velmora.QEV

PreloadDialog {
    id: root

    actionButtonMessage: qsTr("Got it")
    container: splash
    errorContainer: failure
    helpPrompt: qsTr("Found something odd? We would love to hear about it.")
    instructions: qsTr("You are among the first to use Velmora Parent. Some things may still change, or not work as they should.")
    supportEmailSubject: qsTr("Velmora Parent beta feedback")
    title: qsTr("Welcome to the beta")
    unreachableContainer: unreachable

    BrandBackdrop {
        id: backdrop

        height: root.height
        width: root.width

        MouseArea { anchors.fill: parent }

        VColumn {
            id: splash

            anchors.centerIn: parent
            spacing: Theme.space24
            width: Theme.columnWidth(root.width)

            VLogo {
                id: logo

                anchors.horizontalCenter: parent.horizontalCenter
                opacity: 0
                size: Theme.artLarge
                width: implicitWidth
            }

            VColumn {
                id: words

                opacity: 0
                spacing: Theme.space8

                VLabel {
                    horizontalAlignment: Text.AlignHCenter
                    inverted: true
                    text: qsTr("Velmora Parent")
                    variant: VLabel.Display
                }

                VLabel {
                    color: Theme.accent
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    text: root.studioText
                    variant: VLabel.Subtitle
                }

                VSpinner {
                    color: Theme.white
                    opacity: root.showSwipe ? 0 : 1
                }
            }
        }

        FocusScope {
            id: failure

            anchors.fill: parent
            visible: false

            LoginPage {
                LoginBadge { name: "cloud-outline-off" }

                LoginHeading {
                    text: qsTr("Velmora Parent could not finish loading. Check your connection, then sign in again.")
                    title: qsTr("We couldn't\nget started")
                }

                VButton {
                    focus: true
                    size: VButton.Large
                    text: qsTr("Go to sign in")
                    variant: VButton.Accent

                    onClicked: root.GoToLogin()
                }
            }
        }

        UnreachablePanel {
            id: unreachable

            anchors.fill: parent
            visible: false

            onSignInWithAnotherAddress: root.GoToLogin()
            onTryAgain: root.TryAgain()
        }
    }

    SequentialAnimation {
        running: root.showLogo

        ParallelAnimation {
            VAnimation { property: "opacity"; target: logo; to: 1 }
            VAnimation { easing.type: Easing.OutBack; from: Theme.mutedOpacity; property: "scale"; target: logo; to: 1 }
        }
        ScriptAction { script: root.OnLogoAnimationComplete() }
    }

    SequentialAnimation {
        running: root.showText

        VAnimation { property: "opacity"; target: words; to: 1 }
        ScriptAction { script: root.OnTextAnimationComplete() }
    }

    SequentialAnimation {
        running: root.showSwipe

        VAnimation { duration: Theme.durationSlow; property: "y"; target: backdrop; to: -root.height }
        ScriptAction { script: root.OnSwipeAnimationComplete() }
    }
}
