import QtQuick
import Velmora.Common

// The picture at the top of a sign-in step.
VIconBadge {
    color: Theme.veilOnDark
    iconColor: Theme.white
    size: Theme.artMedium - Theme.space16
    width: implicitWidth
}
