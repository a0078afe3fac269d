/*
 * Saves the picture under the temporary cache, then offers that path to the host, and logs
 * whichever step fails.
 */
#include "Platform/Device/ShareSheet.h"

#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Host.h"
#include "Platform/Media/Textures.h"

namespace Velmora::Device {

// Taken by value, since a caller's reference could dangle while the save is awaited.
Task<ShareOutcome> ShareImage(QImage image, QString fileName)
{
    const QString path = TemporaryCachePath() + "/shared/" + Files::SafeName(fileName);
    try {
        co_await Textures::SavePng(image, path);
    } catch (const Files::Error& error) {
        Log::Error(QString("[ShareSheet] Could not write the picture to share. ") + error.what());
        co_return ShareOutcome::NotWritten;
    }
    // The file stays on disk whatever the answer; nothing here deletes it.
    if (Host::Current().ShareFile(path))
        co_return ShareOutcome::Shared;
    Log::Error("[ShareSheet] No app takes the picture " + path);
    co_return ShareOutcome::NoApp;
}

} // namespace Velmora::Device
