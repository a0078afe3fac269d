pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.QEV

AssessmentScreen {
    id: root

    component PillarRow: RowLayout {
        id: row

        property int pillar
        property alias title: title.text
        property alias text: caption.text
        readonly property PillarLook look: PillarLook { pillar: row.pillar }

        spacing: Theme.space12

        VIconBadge {
            color: row.look.fill
            iconColor: Theme.white
            name: row.look.iconName
            size: Theme.touchTarget
        }
        VColumn {
            spacing: Theme.space2

            Layout.fillWidth: true
            Layout.preferredWidth: 0

            VLabel {
                id: title

                variant: VLabel.Subtitle
            }
            VLabel {
                id: caption

                variant: VLabel.Caption
            }
        }
    }

    assessmentFadeIn: ContentFadeInView {
        activateOnStart: false
        contentContainer: questions.column
    }
    headerTitle: qsTr("Assessment")
    introFadeIn: ContentFadeInView {
        activateOnStart: false
        contentContainer: intro.column
    }
    introHeaderColor: Theme.brand
    introHeaderTextColor: Theme.textOnDark
    loader: spinner
    questionWidget: question
    showHide: ScreenFade { canvasGroup: root }

    VPage {
        color: root.introShown ? Theme.brand : Theme.canvas
        hasBottomBar: false

        VScrollView {
            id: intro

            anchors.bottom: begin.top
            anchors.top: parent.top
            spacing: Theme.space16
            topPadding: Theme.space32
            visible: root.introShown
            width: parent.width

            VLabel {
                inverted: true
                text: qsTr("Discover their superpowers.")
                variant: VLabel.Hero

                ContentFadeInItem {}
            }
            VLabel {
                bottomPadding: Theme.space12
                inverted: true
                text: qsTr("Answer a few questions about what you see at home. It takes about two minutes, and there are no wrong answers.")

                ContentFadeInItem {}
            }
            VCard {
                spacing: Theme.space16

                ContentFadeInItem {}
                PillarRow {
                    pillar: 0
                    text: qsTr("How they focus, remember and solve")
                    title: qsTr("Brain Development")
                }
                PillarRow {
                    pillar: 1
                    text: qsTr("How they move, balance and climb")
                    title: qsTr("Physical")
                }
                PillarRow {
                    pillar: 2
                    text: qsTr("How they try, share and bounce back")
                    title: qsTr("Character")
                }
            }
        }
        VButton {
            id: begin

            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.space24
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: root.canBegin
            size: VButton.Large
            text: root.beginText
            variant: root.canBegin ? VButton.Accent : VButton.Light
            visible: root.introShown
            width: Theme.columnWidth(parent.width)

            onClicked: root.Button_Begin()
        }
        VScrollView {
            id: questions

            anchors.fill: parent
            spacing: Theme.space16
            topPadding: Theme.space16
            visible: root.assessmentShown

            VProgressBar {
                animated: true
                color: Theme.brand
                implicitHeight: Theme.barHeightThin
                // The screen keeps the share of the questions still to answer; the bar shows those answered.
                value: 1 - root.progressFill

                Accessible.name: qsTr("Questions answered")

                ContentFadeInItem {}
            }
            VColumn {
                ContentFadeInItem {}
                QuestionWidgetView { id: question }
            }
        }
        LoaderWidgetView {
            id: spinner

            anchors.centerIn: parent
        }
    }
}
