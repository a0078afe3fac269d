#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Data/FieldTable.h"
#include "Platform/Data/Value.h"

#include <QImage>

#include <memory>
#include <vector>

namespace Velmora::Common::Model {

/// A photo that a coach took in class: its copies in several sizes and the kids it shows.
struct ClassPhoto : std::enable_shared_from_this<ClassPhoto> {
    struct UrlItem {
        QString key;
        QString url;
    };

    struct ChildTagItem {
        QString kidId;
        QStringList tags;
    };

    static FieldTable Fields();

    ClassPhoto() = default;
    /// Never fails: a value of the wrong kind leaves its member empty.
    explicit ClassPhoto(const Value& fields);
    /// Null when the value is no map.
    static std::shared_ptr<ClassPhoto> FromMap(const Value& value);

    /// The copy to show.
    std::optional<QString> Url() const;
    std::optional<QString> GetFirstUrl() const;
    bool HasValidTextureOrURL() const;
    /// Keeps the picture once it has loaded. The photo must be held by a `shared_ptr`.
    Task<QImage> LoadOrDownloadTexture();

    void SetDefaultUrlAsList(const QStringList& keyAndUrl);
    void SetUrlsList(const std::vector<UrlItem>& items);
    void SetChildTagsList(const std::vector<ChildTagItem>& items);

    ValueMap AsDictionary() const;
    Value ToJsonNode() const;
    /// Restores the file id, the like and the addresses.
    void FromJsonNode(const Value& node);

    std::optional<QString> FileGuid;
    std::optional<QString> DefaultUrlKey;
    UrlItem DefaultUrl;
    /// By size key.
    std::optional<OrderedMap<QString>> Urls;
    /// By kid id.
    std::optional<OrderedMap<QStringList>> ChildTags;
    bool Liked = false;
    QImage LocalTexture;
    QByteArray LocalTextureBytes;
};

} // namespace Velmora::Common::Model
