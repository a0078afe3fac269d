pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Velmora.QEV

HomeworkReportWidget {
    id: root

    component Figure: ValuePercentChangeCardView {
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.artMedium
    }

    graphCard: graph
    homeworkBarCard: bars
    implicitHeight: column.implicitHeight
    meanPracticesPerWeekCard: mean
    totalPracticesCard: total

    VColumn {
        id: column

        width: root.width

        IconCaption {
            iconName: "home"
            text: qsTr("%1 at home").arg(Labels.Isolate(root.temporalDesc))
        }

        VColumn {
            visible: root.homeworkRankingCardText !== ""

            VCard {
                color: Theme.brand

                VLabel {
                    inverted: true
                    text: root.homeworkRankingCardText
                    variant: VLabel.Subtitle
                }
            }

            RowLayout {
                spacing: Theme.cardGap

                Figure { id: total }
                Figure { id: mean }
            }

            HomeworkPracticeBarCard {
                id: bars

                implicitHeight: barCard.implicitHeight
                trackingBarContainer: weeks
                trackingBarPrefab: Component { TrackingBarView {} }

                VCard {
                    id: barCard

                    width: bars.width

                    VLabel {
                        text: bars.totalRepText
                        variant: VLabel.Subtitle
                    }

                    VColumn {
                        id: weeks

                        spacing: 0
                    }

                    VLabel {
                        text: qsTr("No practices were logged this month.")
                        variant: VLabel.Caption
                        visible: bars.noAnswers
                    }
                }
            }

            HomeworkReportGraphCardView { id: graph }
        }
    }
}
