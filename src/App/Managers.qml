pragma ComponentBehavior: Bound
import Velmora.QEV

// The start-up object. Managers are created in this order, and then initialised in it.
GameInit {
    managerPrefabs: [
        Prefab { name: "EventManager"; EventManager {} },
        Prefab { name: "BacktraceManager"; BacktraceManager {} },
        Prefab { name: "AnalyticsManager"; AnalyticsManager {} },
        Prefab { name: "AudioManager"; AudioManagerView {} },
        Prefab { name: "CacheManager"; CacheManager {} },
        Prefab { name: "MemoryManager"; MemoryManager {} }
    ]
}
