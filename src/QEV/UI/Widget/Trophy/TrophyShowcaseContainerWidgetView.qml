pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

TrophyShowcaseContainerWidget {
    id: root

    readonly property real cellWidth: Math.floor(grid.width / columns)
    readonly property real medalSize: Math.min(cellWidth, Theme.artLarge)

    signal homeClicked

    implicitHeight: noTrophyContent ? empty.implicitHeight + Theme.space64 : card.implicitHeight
    logMultiplier: 8
    placeholderPrefab: Component {
        TrophyPlaceholderView {
            size: root.medalSize
            width: root.cellWidth
        }
    }
    trophiesContainer: grid
    trophyWidget: Component {
        TrophyWidgetView {
            size: root.medalSize
            width: root.cellWidth
        }
    }
    tweenTime: 2 * Theme.secondsSlow

    VCard {
        id: card

        spacing: Theme.space16
        visible: root.trophyCount > 0
        width: root.width

        VLabel {
            text: root.trophyCount === 1 ? qsTr("1 trophy earned") : qsTr("%1 trophies earned").arg(root.trophyCount)
            variant: VLabel.Overline
        }
        Grid {
            id: grid

            bottomPadding: Theme.space8
            columns: root.columns
            rowSpacing: Theme.space20
        }
    }
    VEmptyState {
        id: empty

        actionText: qsTr("Back to Home")
        anchors.fill: parent
        iconName: "trophy"
        text: qsTr("Streaks, classes and awards all earn trophies. The first one is only a few classes away.")
        title: qsTr("No trophies yet")
        visible: root.noTrophyContent

        onActionClicked: root.homeClicked()
    }
}
