import QtQuick
import Velmora.QEV

ActivityStatusTagWidget {
    id: root

    implicitHeight: tag.implicitHeight
    implicitWidth: tag.implicitWidth

    VTag {
        id: tag

        color: root.completeTag ? Theme.successSoft : root.inProgressTag ? Theme.infoSoft : Theme.track
        iconName: root.completeTag ? "check" : root.notAvailableTag ? "lock" : ""
        text: root.completeTag ? qsTr("Complete") : root.inProgressTag ? qsTr("In Progress")
                                                                       : Labels.ToPlainText(root.notAvailableText)
        tone: root.completeTag ? VTag.Success : root.inProgressTag ? VTag.Info : VTag.Neutral
    }
}
