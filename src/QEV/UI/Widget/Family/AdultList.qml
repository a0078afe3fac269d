import QtQuick
import Velmora.QEV

// The adults with access, in each state of their fetch. Entries go into `rows`.
VColumn {
    id: root

    readonly property alias rows: rows
    property bool loading
    property bool failed
    property bool isEmpty
    signal retryClicked
    signal addClicked
    spacing: Theme.space16

    VLabel {
        color: Theme.textSecondary
        text: qsTr("Share your kids' progress with a partner, grandparent or sitter.")
    }

    VColumn {
        id: rows

        spacing: Theme.cardGap
    }

    VEmptyState {
        iconName: "account-multiple"
        text: qsTr("Adults you add can follow along with their own sign-in.")
        title: qsTr("Nobody else has access")
        visible: root.isEmpty && !root.loading
    }

    VEmptyState {
        actionText: qsTr("Try Again")
        error: true
        text: qsTr("Check your connection and try again.")
        title: qsTr("We couldn't load the list")
        visible: root.failed && !root.loading

        onActionClicked: root.retryClicked()
    }

    VButton {
        iconName: "account-plus"
        text: qsTr("Add an Adult")
        visible: !root.loading && !root.failed

        onClicked: root.addClicked()
    }
}
