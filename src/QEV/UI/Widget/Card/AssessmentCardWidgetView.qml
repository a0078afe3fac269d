import QtQuick
import Velmora.QEV

AssessmentCardWidget {
    id: root

    cardBase: frame
    firstAssessDescription: qsTr("A few quick questions show where your kid shines, and what to work on together.")
    implicitHeight: frame.implicitHeight
    retakeAssessBtnMsg: qsTr("Retake Assessment")
    retakeAssessDescription: qsTr("Kids grow fast. Answer the questions again to see what has changed.")
    takeAssessBtnMsg: qsTr("Take Assessment")

    ContentFadeInItem {}

    CardContainerWidgetView {
        id: frame

        tapName: qsTr("Open the assessment")

        CardLinkRow {
            caption: root.descriptionText
            title: root.buttonLabel

            VIconBadge {
                name: "clipboard-check"
                size: Theme.touchTarget
            }
        }
    }
}
