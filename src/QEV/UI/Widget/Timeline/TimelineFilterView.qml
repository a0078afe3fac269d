pragma ComponentBehavior: Bound

import QtQuick
import Velmora.QEV

TimelineFilter {
    filterContainer: chips
    implicitHeight: Theme.touchTarget + Theme.space4

    filterButtonPrefab: Component {
        FilterButton {
            id: chip

            implicitHeight: button.implicitHeight
            implicitWidth: button.implicitWidth

            VButton {
                id: button

                accessibleRole: Accessible.CheckBox
                borderColor: chip.isFilterEnabled ? Theme.transparent : Theme.outline
                borderWidth: chip.isFilterEnabled ? 0 : Theme.borderThin
                checked: chip.isFilterEnabled
                horizontalPadding: Theme.space12
                iconName: chip.isFilterEnabled ? "check" : ""
                size: VButton.Small
                text: chip.txtButtonLabel
                variant: chip.isFilterEnabled ? VButton.Secondary : VButton.Outline

                onClicked: chip.ToggleFilter()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    NestedScrollRectInner {
        id: scroll

        anchors.fill: parent
        container: chips
        flickable: flick

        Flickable {
            id: flick

            anchors.fill: parent
            clip: true
            contentWidth: chips.width
            flickableDirection: Flickable.HorizontalFlick
            interactive: scroll.interactive

            Row {
                id: chips

                leftPadding: Theme.screenMargin
                rightPadding: Theme.screenMargin
                spacing: Theme.space8
            }
        }
    }
}
