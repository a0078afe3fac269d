import QtQuick
import Velmora.Common

// The Velmora mark.
VRankShield {
    color: Theme.activeOrange
    size: Theme.artMedium

    Accessible.name: "Velmora"
    Accessible.role: Accessible.Graphic
}
