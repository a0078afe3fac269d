pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

ClassReportWidget {
    id: root

    implicitHeight: column.implicitHeight
    surveyCardContainer: cards
    surveyCardPrefab: Component { ClassReportActivitySurveyCardView {} }

    VColumn {
        id: column

        width: root.width

        IconCaption {
            iconName: "account-multiple"
            text: qsTr("%1 in class").arg(Labels.Isolate(root.temporalDescription))
            visible: root.temporalDescription !== ""
        }

        VColumn { id: cards }
    }
}
