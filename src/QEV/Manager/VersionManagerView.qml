pragma ComponentBehavior: Bound
import Velmora.QEV

VersionManager {
    id: root

    outdatedVersionNotificationTemplate: UpdateNoticeView { mandatory: root.updateRequired }
}
