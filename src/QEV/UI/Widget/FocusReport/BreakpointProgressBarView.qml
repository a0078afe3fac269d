pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

BreakpointProgressBar {
    id: root

    property alias barColor: bar.color

    barLines: lines
    iconContainer: icons
    implicitHeight: column.implicitHeight

    iconPrefab: Component {
        LayeredImageView {
            property real share

            height: Theme.space48
            width: Theme.space40
            x: share * icons.width - width / 2
        }
    }

    linePrefab: Component {
        Rectangle {
            property real share

            color: Theme.ink
            height: lines.height
            width: Theme.borderThick
            x: share * (lines.width - width)
        }
    }

    VColumn {
        id: column

        leftPadding: Theme.space20
        rightPadding: Theme.space20
        spacing: Theme.space4
        width: root.width

        Item {
            id: icons

            height: Theme.space48
        }

        VProgressBar {
            id: bar

            color: Theme.velmoraBlue
            value: root.fill

            Accessible.name: Labels.ToAccessibleName(root.label)

            Item {
                id: lines

                anchors.fill: parent
            }
        }

        VLabel {
            text: root.label
            variant: VLabel.CaptionStrong
        }
    }
}
