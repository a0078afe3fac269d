#include "Platform/Device/ShareSheet.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Host.h"
#include "Platform/Media/Textures.h"

namespace Velmora::Device {

Task<bool> ShareImage(QImage image, QString fileName)
{
    const QString path = TemporaryCachePath() + "/shared/" + Files::SafeName(fileName);
    try {
        co_await Textures::SavePng(image, path);
        if (!Host::Current().ShareFile(path))
            throw Files::Error(path, "no app takes it");
        co_return true;
    } catch (const Files::Error& error) {
        Log::Error(QString("[ShareSheet] Could not share the picture. ") + error.what());
        co_return false;
    }
}

} // namespace Velmora::Device
