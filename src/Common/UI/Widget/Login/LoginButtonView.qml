import QtQuick
import Velmora.Common

LoginButton {
    id: root

    config: DefaultAuthButtonConfig {}
    implicitHeight: face.implicitHeight
    implicitWidth: face.implicitWidth

    AuthButtonFace {
        id: face

        owner: root
    }
}
