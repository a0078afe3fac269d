/*
 * Sends picks to the current host and saves pictures as PNG files under the Pictures folder. Both
 * kinds of pick share one stored task, and while it runs a further pick gets an empty answer.
 */
#include "Platform/Device/Gallery.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Host.h"
#include "Platform/Media/Textures.h"

namespace Velmora::Device::Gallery {
namespace {

AppStatic<Task<QStringList>> latestPick;

Task<QStringList> Pick(const QString& title, const QString& mimeFilter, bool multiple)
{
    if (IsPickerBusy())
        return {};
    *latestPick = Host::Current().PickFiles(title, mimeFilter, multiple);
    return *latestPick;
}

} // namespace

bool IsPickerBusy()
{
    return latestPick->IsRunning();
}

Task<QString> PickImage(QString title, QString mimeFilter)
{
    // `value(0)` turns an empty list into an empty string, so no pick needs a check of its own.
    co_return (co_await Pick(title, mimeFilter, false)).value(0);
}

Task<QStringList> PickImages(QString title, QString mimeFilter)
{
    return Pick(title, mimeFilter, true);
}

Task<SaveResult> SaveImage(QImage image, QString album, QString fileName)
{
    // "cat" becomes "cat.png", while "cat.PNG" stays as it is.
    if (!fileName.endsWith(".png", Qt::CaseInsensitive))
        fileName += ".png";
    const QString path = PicturesPath() + '/' + Files::SafeName(album) + '/' + Files::SafeName(fileName);
    // Only a `Files::Error` becomes a failed result; any other exception reaches whoever awaits
    // the task.
    try {
        co_await Textures::SavePng(image, path);
        co_return SaveResult{true, path};
    } catch (const Files::Error& error) {
        Log::Error(QString("[Gallery] Could not save the picture. ") + error.what());
        co_return SaveResult{};
    }
}

} // namespace Velmora::Device::Gallery
