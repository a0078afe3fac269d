#pragma once

#include "Platform/Data/Value.h"

namespace Velmora::Common::Model {

/// One video of the CMS. A value of the wrong kind leaves its member's default.
struct VideoContent {
    VideoContent() = default;
    VideoContent(QString id, const Value& fields);

    QString Id;
    QString Title;
    QString VideoUrl;
    QString YoutubeId;
    QString VimeoUrl;
    /// Nothing when `VimeoUrl` is no link to that site.
    std::optional<QString> VimeoId;
    QStringList Categories;
    int Weight = 0;
    qint64 TimeMS = 0;
    Timestamp CreatedDate;
    int DisplayOrder = 0;
};

struct VideoCategory {
    VideoCategory() = default;
    VideoCategory(QString id, const Value& fields);

    QString Id;
    QString Title;
    qint64 Weight = 0;
    QString VideoSorting;
    /// Document ids.
    QStringList MetaFilters;
};

} // namespace Velmora::Common::Model
