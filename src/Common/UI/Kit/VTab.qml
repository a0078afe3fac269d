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
    // The item that holds the tab bar: the arrow keys move the focus between the tabs that name the same one.
    property Item arrowGroup: null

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
    Keys.onDownPressed: event => event.accepted = ArrowKeys.Move(root, true)
    Keys.onEnterPressed: if (enabled) clicked()
    Keys.onLeftPressed: event => event.accepted = ArrowKeys.Move(root, false)
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onRightPressed: event => event.accepted = ArrowKeys.Move(root, true)
    Keys.onUpPressed: event => event.accepted = ArrowKeys.Move(root, false)

    VTapHighlight {
        control: root
        cornerRadius: root.radius
        highlight: root.highlight
    }
}
