import QtQuick
import Velmora.QEV

// Stands in for the list of adults when it is empty or could not be loaded.
VEmptyState {
    actionText: error ? qsTr("Try Again") : ""
    iconName: error ? "cloud-outline-off" : "account-multiple"
    text: error ? qsTr("Please check your connection.")
                : qsTr("Invite a partner, grandparent or carer to follow along.")
    title: error ? qsTr("The list could not be loaded") : qsTr("It is just you so far")
}
