#pragma once

#include "Platform/Async/Task.h"

#include <QImage>
#include <QObject>
#include <QQueue>

namespace Velmora::Common::Util {

/// Asks the device's gallery for pictures and decodes them one at a time, at most one in a frame.
class ImageSelect : public QObject {
public:
    enum class Mode { Single, Multiple };

    using QObject::QObject;

    /// A file that cannot be decoded is a null picture. A cancelled pick calls nothing.
    void Init(std::function<void(const QList<QImage>&)> onComplete);
    void InitSingle(std::function<void(const QImage&)> onComplete);

    /// Both are ignored until an earlier pick has been delivered.
    Task<> SelectImages();
    Task<> SelectImage();

private:
    Task<> Pick(Mode mode);
    Task<> LoadQueue();

    std::function<void(const QList<QImage>&)> m_onComplete;
    std::function<void(const QImage&)> m_onCompleteSingle;
    QList<QImage> m_loadedTextures;
    QQueue<QString> m_loadImageQueue;
    Mode m_mode = Mode::Single;
};

} // namespace Velmora::Common::Util
