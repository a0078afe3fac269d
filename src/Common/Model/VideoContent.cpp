#include "Common/Model/VideoContent.h"

#include "Platform/Environment/Environment.h"

namespace Velmora::Common::Model {

namespace {

std::optional<QString> VimeoIdOf(const QString& url)
{
    const QString marker = Environment::Text("vimeo.marker");
    const qsizetype start = marker.isEmpty() ? -1 : url.indexOf(marker);
    return start < 0 ? std::nullopt : std::optional(url.mid(start + marker.size()));
}

} // namespace

VideoContent::VideoContent(QString id, const Value& fields)
    : Id(std::move(id))
    , Title(fields["title"].AsString())
    , VideoUrl(fields["videoUrl"].AsString())
    , YoutubeId(fields["youtubeId"].AsString())
    , VimeoUrl(fields["vimeoUrl"].AsString())
    , VimeoId(VimeoIdOf(VimeoUrl))
    , Categories(fields["categories"].AsStringList())
    , Weight(fields["weight"].AsInt32())
    , TimeMS(fields["timeMS"].AsInt())
    , CreatedDate(fields["createdDate"].TryTimestamp().value_or(Timestamp()))
    , DisplayOrder(fields["displayOrder"].AsInt32())
{
}

VideoCategory::VideoCategory(QString id, const Value& fields)
    : Id(std::move(id))
    , Title(fields["title"].AsString())
    , Weight(fields["weight"].AsInt())
    , VideoSorting(fields["videoSorting"].AsString())
{
    for (const Value& filter : fields["metaFilters"].AsList()) {
        if (const auto reference = filter.TryReference())
            MetaFilters.append(reference->Id());
    }
}

} // namespace Velmora::Common::Model
