import QtQuick
import QtQuick.Templates as T
import Velmora.Common

// A page tab: tappable like `VTapArea`, and announced as a tab that is selected while `selected` is set. `text` is its
// accessible name. Selecting is up to its owner, on `clicked`.
T.TabButton {
    id: root

    property real radius: Theme.radiusSmall
    property bool highlight: true
    property bool selected: false

    checkable: false
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)

    Accessible.name: Labels.ToAccessibleName(text)
    Accessible.role: Accessible.PageTab
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()

    VTapHighlight {
        control: root
        cornerRadius: root.radius
        highlight: root.highlight
    }
}
