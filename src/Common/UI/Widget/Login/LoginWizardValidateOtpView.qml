import QtQuick
import Velmora.Common

LoginWizardValidateOtp {
    id: root

    // What the app's login transition shows under the welcome.
    property alias greeting: slot.data

    loader: progress
    statusLabel: status

    LoginPage {
        LoginProgress { id: progress }

        LoginHeading {
            id: status

            bottomPadding: 0
            title: root.statusText
        }

        Item {
            id: slot

            height: Theme.artMedium
        }
    }
}
