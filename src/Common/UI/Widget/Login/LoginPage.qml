import QtQuick
import Velmora.Common

// The frame of a sign-in step: a centred column that starts further down the taller the window is.
VScrollView {
    alwaysBounce: false
    anchors.fill: parent
    maxContentWidth: Theme.maxPopupWidth + Theme.space64
    sidePadding: Theme.space24
    spacing: Theme.space16
    topPadding: Math.max(DisplayMetrics.topInset + Theme.space24, Math.round((height - Theme.maxContentWidth) / 3))
}
