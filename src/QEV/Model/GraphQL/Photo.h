#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Data/FieldTable.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <vector>

namespace Velmora::QEV::Model {

struct PhotoUrls {
    static FieldTable Fields();

    /// The size key.
    QString PhotoType;
    QString Uri;
};

struct KidTags {
    static FieldTable Fields();

    QString Id;
    QStringList Tags;
};

/// A class photo as the gateway gives it.
struct Photo : std::enable_shared_from_this<Photo> {
    static FieldTable Fields();

    /// The copy that `DefaultUrlKey` names or, without a key, the first.
    std::optional<QString> Url() const;
    /// Keeps the picture once it has loaded. The photo must be held by a `shared_ptr`.
    Task<QImage> LoadOrDownloadTexture();

    QString FileGuid;
    std::vector<Model::KidTags> KidTags;
    std::optional<QString> DefaultUrlKey;
    std::vector<PhotoUrls> Urls;
    bool Liked = false;
    QImage LocalTexture;
};

} // namespace Velmora::QEV::Model
