import QtQuick
import Velmora.QEV

// The colours and the icon of a pillar, given by its number: mental, physical, character or none.
QtObject {
    property int pillar

    readonly property color fill: [Theme.mental, Theme.physical, Theme.character, Theme.darkGrey][pillar]
    readonly property color soft: [Theme.mentalSoft, Theme.physicalSoft, Theme.characterSoft, Theme.track][pillar]
    readonly property color ink: [Theme.mentalInk, Theme.physicalInk, Theme.characterInk, Theme.ink][pillar]
    readonly property string iconName: ["lightbulb", "run", "heart", "star"][pillar]
}
