pragma ComponentBehavior: Bound
import QtQuick
import Velmora.QEV

// The start-up object. Managers are created in this order, and then initialised in it.
GameInit {
    id: root

    required property Item dialogRoot
    required property Item pageRoot
    required property GlassPane glassPane

    managerPrefabs: [
        Prefab { name: "EventManager"; EventManager {} },
        Prefab {
            name: "DebugManager"

            DebugManager {
                appInfo: AppInfo { appDisplayName: "Velmora Parent"; appType: "parent" }
            }
        },
        Prefab { name: "BacktraceManager"; BacktraceManager {} },
        Prefab { name: "GameManager"; GameManager { rankConfig: "qrc:/qt/qml/Velmora/Common/RankConfig.json" } },
        Prefab { name: "GlassPaneManager"; GlassPaneManagerView { glassPane: root.glassPane } },
        Prefab { name: "DialogManager"; DialogManager { dialogRoot: root.dialogRoot; pageRoot: root.pageRoot } },
        Prefab { name: "AppStateManager"; AppStateManager {} },
        Prefab { name: "AnalyticsManager"; AnalyticsManager {} },
        Prefab { name: "AudioManager"; AudioManagerView {} },
        Prefab { name: "AppStartupManager"; AppStartupManager {} },
        Prefab { name: "CacheManager"; CacheManager {} },
        Prefab { name: "DataLayerManager"; DataLayerManager {} },
        Prefab { name: "MemoryManager"; MemoryManager {} },
        Prefab { name: "DataManager"; DataManager {} },
        Prefab { name: "UserAliasManager"; UserAliasManager {} },
        Prefab { name: "NetworkManager"; NetworkManager {} },
        Prefab { name: "FlamelinkManager"; FlamelinkManager {} },
        Prefab { name: "VideoManager"; VideoManager {} },
        Prefab { name: "ClassSessionRequestManager"; ClassSessionRequestManager {} },
        Prefab { name: "VersionManager"; VersionManagerView {} }
    ]
}
