#pragma once

namespace Velmora::Common::DataLayer {

/// The switches of the data layer that its caches depend on. An app's data accessor sets them.
struct DataLayerFlags {
    static DataLayerFlags& Instance();

    bool IsProductionEnvironment = false;
    bool IsCachingEnabled = false;
};

} // namespace Velmora::Common::DataLayer
