import QtQuick
import QtQuick.Templates as T
import Velmora.Common

// Any tappable surface, and the base of every button. `text` is its accessible name; it emits `clicked`.
T.AbstractButton {
    id: root

    property real radius: Theme.radiusSmall
    // Whether the surface darkens under the pointer.
    property bool highlight: true
    // For one of a set of choices, such as a kid in the switcher: announced as selected while `selected` is set.
    property bool selectable: false
    property bool selected: false

    function activate() {
        if (!enabled)
            return;
        if (checkable && !(checked && autoExclusive)) {
            toggle();
            toggled();
        }
        clicked();
    }

    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + leftPadding + rightPadding)

    Accessible.name: Labels.ToAccessibleName(text)
    Accessible.role: Accessible.Button
    Accessible.selectable: selectable
    Accessible.selected: selectable && selected
    Accessible.onPressAction: activate()
    Keys.onEnterPressed: activate()
    Keys.onReturnPressed: activate()

    VTapHighlight {
        control: root
        cornerRadius: root.radius
        highlight: root.highlight
    }
}
