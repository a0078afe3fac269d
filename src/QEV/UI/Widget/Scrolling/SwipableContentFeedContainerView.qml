import QtQuick
import Velmora.QEV

// Its children, if any, are `SwipableContentFeedView`s. To keep pips in step with it:
//   onSwipeStartedIndex: index => pips.SelectItemWithoutNotify(index)
// and on the pips
//   onPipSelected: index => pager.GoToFeedByIndex(index)
SwipableContentFeedContainer {
    default property alias pages: strip.data

    clip: true
    contentContainer: strip
    contentFeedPrefab: SwipableContentFeedView {}
    swipeDuration: Theme.secondsSlow

    Item {
        id: strip
    }
}
