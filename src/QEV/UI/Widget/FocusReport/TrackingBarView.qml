pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora.QEV

TrackingBar {
    id: root

    implicitHeight: Theme.space24
    segmentContainer: segments

    segmentPrefab: Component {
        TrackingSegment {
            emptyColor: Theme.track
            fillImage: fill
            filledColor: Theme.brand
            implicitHeight: Theme.barHeight
            tweenTime: Theme.secondsSlow

            Layout.fillWidth: true

            Rectangle {
                id: fill

                anchors.fill: parent
                color: Theme.track
                radius: height / 2
            }
        }
    }

    VLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        variant: VLabel.Caption
    }

    RowLayout {
        id: segments

        anchors.fill: parent
        anchors.leftMargin: Theme.space64
        spacing: Theme.space4
    }
}
