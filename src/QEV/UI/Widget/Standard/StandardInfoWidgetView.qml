import QtQuick
import Velmora.QEV

StandardInfoWidget {
    id: root

    implicitHeight: texts.implicitHeight

    InfoTexts {
        id: texts

        info: root
        width: root.width
    }
}
