/*
 * Pick asks the gallery for paths and queues them; LoadQueue decodes them in order and hands the
 * pictures to a callback. The queue doubles as the busy mark, so a new pick is dropped while paths
 * wait in it. Init or InitSingle has to come first, as the stored mode chooses the callback.
 */
#include "Common/Util/ImageSelect.h"

#include "Common/Util/CommonAppConstants.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Gallery.h"
#include "Platform/Media/Textures.h"

namespace Velmora::Common::Util {

void ImageSelect::Init(std::function<void(const QList<QImage>&)> onComplete)
{
    m_mode = Mode::Multiple;
    m_onComplete = std::move(onComplete);
}

void ImageSelect::InitSingle(std::function<void(const QImage&)> onComplete)
{
    m_mode = Mode::Single;
    m_onCompleteSingle = std::move(onComplete);
}

Task<> ImageSelect::SelectImages()
{
    return Pick(m_mode);
}

// Picks one picture whatever the stored mode, but delivery follows that mode: after Init, the list
// callback gets a list of one.
Task<> ImageSelect::SelectImage()
{
    return Pick(Mode::Single);
}

Task<> ImageSelect::Pick(Mode mode)
{
    if (Device::Gallery::IsPickerBusy() || !m_loadImageQueue.isEmpty())
        co_return;
    if (mode == Mode::Multiple) {
        m_loadImageQueue.append(co_await Device::Gallery::PickImages());
    } else {
        const QString path = co_await Device::Gallery::PickImage();
        Log::Info("Image path: " + path);
        if (!path.isEmpty())
            m_loadImageQueue.enqueue(path);
    }
    // LoadQueue must not run on an empty queue, because single delivery reads the first picture of
    // the list.
    if (!m_loadImageQueue.isEmpty())
        co_await LoadQueue();
}

Task<> ImageSelect::LoadQueue()
{
    while (!m_loadImageQueue.isEmpty()) {
        co_await NextFrame();
        // The path stays queued while it is decoded, which keeps a new pick from starting.
        m_loadedTextures.append(
            co_await Textures::LoadFile(m_loadImageQueue.head(), CommonAppConstants::MaxNativeImageSize));
        const QString path = m_loadImageQueue.dequeue();
        // The null picture stays in the list, so results keep the number and order of the paths.
        if (m_loadedTextures.last().isNull())
            Log::Info("Couldn't load texture from " + path);
    }
    // Emptied before the callback runs, so a pick started from there begins with an empty list.
    const QList<QImage> textures = std::exchange(m_loadedTextures, {});
    if (m_mode == Mode::Multiple && m_onComplete)
        m_onComplete(textures);
    else if (m_mode == Mode::Single && m_onCompleteSingle)
        m_onCompleteSingle(textures.first());
}

} // namespace Velmora::Common::Util
