import QtQuick
import Velmora.QEV

// The streak card as the feed lists it: it fades in, and then announces an increase.
StreakCardWidgetView {
    id: root

    ContentFadeInItem { onCompleteAction: root.OnFinishedLoading() }
}
