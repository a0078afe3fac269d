#include "Platform/Device/Folders.h"

#include <QStandardPaths>

namespace Velmora::Device {

QString PersistentDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TemporaryCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString ConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString PicturesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace Velmora::Device
