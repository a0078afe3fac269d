pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Velmora.QEV

HomeworkReportGraphCard {
    id: root

    function place(week: point): point {
        return Qt.point((week.x - 0.5) / viewSize.width * plot.width, (1 - week.y / viewSize.height) * plot.height);
    }

    implicitHeight: card.implicitHeight

    VCard {
        id: card

        width: root.width

        VLabel {
            bottomPadding: Theme.space20
            text: root.headerText
            variant: VLabel.Subtitle
        }

        Item {
            id: plot

            height: Theme.artMedium

            VDivider {
                anchors.bottom: parent.bottom
                width: parent.width
            }

            Shape {
                anchors.fill: parent

                ShapePath {
                    fillColor: Theme.transparent
                    joinStyle: ShapePath.RoundJoin
                    strokeColor: root.lineColor
                    strokeWidth: Theme.space4

                    PathPolyline { path: Array.from(root.points).map(week => root.place(week)) }
                }
            }

            Repeater {
                model: root.points

                Rectangle {
                    id: dot

                    required property point modelData

                    color: root.pointColor
                    height: Theme.space12
                    radius: height / 2
                    width: height
                    x: root.place(modelData).x - radius
                    y: root.place(modelData).y - radius

                    VLabel {
                        anchors.bottom: parent.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: dot.modelData.y
                        variant: VLabel.CaptionStrong
                        visible: !root.noAnswers
                    }

                    VLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: dot.modelData.x
                        variant: VLabel.Caption
                        y: plot.height - dot.y + Theme.space8
                    }
                }
            }

            VLabel {
                anchors.centerIn: parent
                text: qsTr("Nothing to chart yet.")
                variant: VLabel.Caption
                visible: root.noAnswers
            }
        }

        VLabel {
            horizontalAlignment: Text.AlignHCenter
            text: root.footerText
            topPadding: Theme.space20
            variant: VLabel.Overline
        }
    }
}
