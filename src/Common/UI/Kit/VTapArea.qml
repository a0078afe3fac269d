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
    // What a screen reader hears it as: a check box while it is `checkable`, else a button. A control that its owner
    // turns on and off on `clicked`, such as a rating's star, stays not `checkable`, binds `checked` to what it shows,
    // and names its kind here: a check box or a radio button.
    property int accessibleRole: checkable ? Accessible.CheckBox : Accessible.Button
    readonly property bool heardCheckable: accessibleRole === Accessible.CheckBox
                                           || accessibleRole === Accessible.RadioButton
    // The item that holds its group, such as a row of radio buttons or a rating's stars: the arrow keys move the focus
    // between the controls that name the same one.
    property Item arrowGroup: null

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

    Accessible.checkable: heardCheckable
    Accessible.checked: heardCheckable && checked
    Accessible.name: Labels.ToAccessibleName(text)
    Accessible.role: accessibleRole
    Accessible.selectable: selectable
    Accessible.selected: selectable && selected
    // Qt's button template puts its own kind and state into `Accessible` when accessibility comes on, and its own
    // `checkable` and `checked` as they change. What the kit says goes back at once; `checked` is read as it stands,
    // since the template writes it there before it tells the bindings.
    Accessible.onCheckableChanged: if (Accessible.checkable !== heardCheckable)
        Accessible.checkable = Qt.binding(() => heardCheckable)
    Accessible.onCheckedChanged: if (Accessible.checked !== (heardCheckable && checked))
        Accessible.checked = Qt.binding(() => heardCheckable && checked)
    Accessible.onRoleChanged: if (Accessible.role !== accessibleRole)
        Accessible.role = Qt.binding(() => accessibleRole)
    Accessible.onPressAction: activate()
    // A reader's first action on something that is on or off. Unhandled, Qt would set `checked` itself, without
    // `toggled` or `clicked`, and the owner would never hear of it.
    Accessible.onToggleAction: activate()
    Keys.onDownPressed: event => event.accepted = ArrowKeys.Move(root, true)
    Keys.onEnterPressed: activate()
    Keys.onLeftPressed: event => event.accepted = ArrowKeys.Move(root, false)
    Keys.onReturnPressed: activate()
    Keys.onRightPressed: event => event.accepted = ArrowKeys.Move(root, true)
    Keys.onUpPressed: event => event.accepted = ArrowKeys.Move(root, false)

    VTapHighlight {
        control: root
        cornerRadius: root.radius
        highlight: root.highlight
    }
}
