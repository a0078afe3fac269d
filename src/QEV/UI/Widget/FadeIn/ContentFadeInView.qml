import QtQuick
import Velmora.QEV

// The cascade at the theme's pace. Set `contentContainer`.
ContentFadeIn {
    fadeDelay: Theme.secondsStagger
    fadeTime: Theme.secondsSlow
}
