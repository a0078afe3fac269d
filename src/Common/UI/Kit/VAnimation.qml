import QtQuick
import Velmora.Common

// A number animation with the theme's duration and easing.
NumberAnimation {
    duration: Theme.durationNormal
    easing.type: Theme.easing
}
