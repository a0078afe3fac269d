pragma ComponentBehavior: Bound
import QtQml
import Velmora.QEV

VersionManager {
    id: root

    outdatedVersionNotificationTemplate: Component {
        UpdateNoticeView { mandatory: root.updateRequired }
    }
}
