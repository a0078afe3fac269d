import QtQuick
import Velmora.QEV

// Whether the kid came to a class, and a note when the jersey did not.
Flow {
    id: root

    required property bool wasMissed
    required property bool withoutJersey
    required property string missedText
    // What the tags say, for the name of the row that shows them.
    readonly property string said: withoutJersey ? activeTag.text + ", " + jersey.text : activeTag.text

    spacing: Theme.space4

    VTag {
        id: activeTag

        text: root.wasMissed ? root.missedText : qsTr("Attended")
        tone: root.wasMissed ? VTag.Danger : VTag.Success
    }

    VTag {
        id: jersey

        iconName: "tshirt-crew"
        text: qsTr("No jersey")
        tone: VTag.Warning
        visible: root.withoutJersey
    }
}
