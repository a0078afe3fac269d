import QtQuick
import Velmora.QEV

LoginScreen {
    id: root

    state: leaveScreen ? "left" : showIntro ? "shown" : ""
    wizard: steps
    // It leaves in front of the first screen.
    z: leaveScreen ? 1 : 0

    states: [
        State {
            name: "shown"

            PropertyChanges {
                steps.opacity: 1
                steps.y: 0
            }
        },
        State {
            extend: "shown"
            name: "left"

            PropertyChanges { backdrop.y: -root.height }
        }
    ]

    transitions: [
        Transition {
            to: "shown"

            VAnimation {
                duration: Theme.durationSlow
                properties: "opacity,y"
            }
        },
        Transition {
            to: "left"

            SequentialAnimation {
                VAnimation {
                    duration: Theme.durationSlow
                    property: "y"
                }
                ScriptAction { script: root.OnLeaveScreenAnimationComplete() }
            }
        }
    ]

    BrandBackdrop {
        id: backdrop

        height: root.height
        width: root.width

        LoginWizardView {
            id: steps

            background: backdrop
            height: root.height
            opacity: 0
            visible: !welcome.unreachable
            width: root.width
            y: Theme.space24

            greeting: VLabel {
                id: centerName

                color: Theme.accent
                text: welcome.centerNameText
                variant: VLabel.Headline
                visible: text !== ""
                width: parent.width
            }

            loginTransition: QevLoginTransition {
                id: welcome

                centerNameLabel: centerName
                loginScreen: root
            }
        }

        UnreachablePanel {
            anchors.fill: parent
            visible: welcome.unreachable

            onSignInWithAnotherAddress: welcome.SignInWithAnotherAddress()
            onTryAgain: welcome.TryAgain()
        }
    }
}
