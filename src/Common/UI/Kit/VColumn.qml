import QtQuick
import Velmora.Common

// A column that gives its width to every child without one of its own (`width: implicitWidth` opts out).
Column {
    id: root

    spacing: Theme.cardGap

    ChildStretcher {
        container: root
        width: root.width - root.leftPadding - root.rightPadding
    }
}
