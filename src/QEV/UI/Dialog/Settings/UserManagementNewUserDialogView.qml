import QtQuick
import Velmora.QEV

UserManagementNewUserDialog {
    id: root

    dialogShowHide: PageSlide { drawerContent: page }
    isPage: true
    emailInput: form.email
    kidEntryPrefab: Component { KidToggleEntryView {} }
    listContainer: form.kids

    onEmailInputChanged: CheckSubmtRequirements()

    VPage {
        id: page

        hasBottomBar: false

        VScrollView {
            anchors.fill: parent

            VCard {
                spacing: Theme.space12

                IconHeading {
                    iconName: "account-plus"
                    text: qsTr("Add an adult")
                }

                InvitationForm {
                    id: form

                    hasKids: root.hasKids

                    onAccepted: root.OnSubmit()
                }
            }

            VButton {
                busy: root.loading
                enabled: root.canSubmit
                text: qsTr("Grant Access")

                onClicked: root.OnSubmit()
            }
        }
    }
}
