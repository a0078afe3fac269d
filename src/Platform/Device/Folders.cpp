/*
 * Asks Qt for the user's folders on each call, and shuts other users out of the app's own.
 */
#include "Platform/Device/Folders.h"

#include "Platform/Device/Files.h"

#include <QStandardPaths>

#include <sys/stat.h>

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

void KeepAppFilesPrivate()
{
    // The mask acts only on what is made afterwards: a file asked for with 0666 gets 0600. The
    // loop deals with what is already there.
    umask(S_IRWXG | S_IRWXO);
    for (const QString& folder : {PersistentDataPath(), TemporaryCachePath(), ConfigPath()})
        Files::MakeOwnerOnly(folder);
}

} // namespace Velmora::Device
