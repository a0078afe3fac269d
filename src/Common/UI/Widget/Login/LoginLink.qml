import QtQuick
import Velmora.Common

// A quiet button under a sign-in step's main one.
VButton {
    textColor: Theme.textOnDark
    variant: VButton.Ghost
}
