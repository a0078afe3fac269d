import QtQuick
import Velmora.QEV

// The quick cascade of the settings' lists.
ContentFadeIn {
    activateOnStart: false
    fadeDelay: Theme.secondsFast / 3
    fadeTime: Theme.secondsSlow
}
