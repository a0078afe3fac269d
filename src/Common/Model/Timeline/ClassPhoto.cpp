/*
 * Reads a class photo from backend maps, writes it back, and picks the address from which its
 * picture is loaded. The backend form and the cache file's form differ in key case and in how the
 * like is stored, so each has its own pair of reader and writer. Loading goes through Url(), which
 * relies on the size map and the default key, and keeps the picture in the photo.
 */
#include "Common/Model/Timeline/ClassPhoto.h"

#include "Common/Util/Cache/TextureCache.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::Model {

// The pair is a list of two to the backend, and an object in the timeline's cache file.
static void ReadValue(const Value& value, ClassPhoto::UrlItem& out, Binding)
{
    // Accepts both forms whatever the binding: the list's element comes first, and the object's
    // Item1 or Item2 is the fallback.
    out = {value[0].AsString(value["Item1"].AsString()), value[1].AsString(value["Item2"].AsString())};
}

static Value WriteValue(const ClassPhoto::UrlItem& item, Binding binding)
{
    if (binding == Binding::Firestore)
        return ValueList{item.key, item.url};
    return {{"Item1", item.key}, {"Item2", item.url}};
}

namespace {

std::optional<OrderedMap<QString>> ReadUrls(const Value& value)
{
    return TryMapOf<QString>(value, [](const Value& url) { return url.AsString(); });
}

} // namespace

FIELD_TABLE(ClassPhoto, FIRESTORE_FIELD(FileGuid, "fileGuid"), FIRESTORE_FIELD(DefaultUrlKey, "defaultUrlKey"),
            FIRESTORE_FIELD(DefaultUrl, "defaultUrl"), FIRESTORE_FIELD(Urls, "urls"),
            FIRESTORE_FIELD(ChildTags, "childTags"), FIRESTORE_FIELD(Liked, "liked"))

ClassPhoto::ClassPhoto(const Value& fields)
    : FileGuid(fields["fileGuid"].TryString())
    , DefaultUrlKey(fields["defaultUrlKey"].TryString())
    , Urls(ReadUrls(fields["urls"]))
    , ChildTags(TryMapOf<QStringList>(fields["childTags"], &Value::AsStringList))
    , Liked(fields["liked"].AsBool())
{
    const Value pair = fields["defaultUrl"];
    // The pair counts only when there is no separate key. Its key then becomes the default key, so
    // from ["m", "x"] Url() looks up "m" in Urls and does not return "x" directly.
    if (!fields.Contains("defaultUrlKey") && pair.Size() == 2 && pair[0].IsString() && pair[1].IsString()) {
        SetDefaultUrlAsList(pair.AsStringList());
        DefaultUrlKey = DefaultUrl.key;
    }
}

std::shared_ptr<ClassPhoto> ClassPhoto::FromMap(const Value& value)
{
    return value.IsMap() ? std::make_shared<ClassPhoto>(value) : nullptr;
}

std::optional<QString> ClassPhoto::Url() const
{
    // Comes first, so a default pair alone gives no address.
    if (!Urls || Urls->IsEmpty()) {
        Log::Warning("If the photo has no URLs, this is a problem");
        return std::nullopt;
    }
    // A key decides alone: if it leads to an empty address, neither DefaultUrl nor another size is
    // tried.
    if (DefaultUrlKey) {
        const QString url = (*Urls)[*DefaultUrlKey];
        return url.isEmpty() ? std::nullopt : std::optional(url);
    }
    // DefaultUrl starts with an empty key, so a blank one means that no pair was set.
    return DefaultUrl.key.trimmed().isEmpty() ? std::nullopt : std::optional(DefaultUrl.url);
}

std::optional<QString> ClassPhoto::GetFirstUrl() const
{
    for (const auto& [key, url] : Urls.value_or(OrderedMap<QString>())) {
        if (!url.isEmpty())
            return url;
    }
    return std::nullopt;
}

bool ClassPhoto::HasValidTextureOrURL() const
{
    // Any size with an address counts, whatever the default key says.
    return !LocalTexture.isNull() || GetFirstUrl();
}

void ClassPhoto::SetDefaultUrlAsList(const QStringList& keyAndUrl)
{
    // A shorter list leaves the old pair in place. DefaultUrlKey is not touched here; the
    // constructor sets it itself.
    if (keyAndUrl.size() >= 2)
        DefaultUrl = {keyAndUrl[0], keyAndUrl[1]};
}

void ClassPhoto::SetUrlsList(const std::vector<UrlItem>& items)
{
    // Starts from an empty map, so no earlier size survives, and an empty list gives an empty map
    // rather than no value.
    Urls.emplace();
    for (const UrlItem& item : items)
        Urls->Set(item.key, item.url);
}

void ClassPhoto::SetChildTagsList(const std::vector<ChildTagItem>& items)
{
    ChildTags.emplace();
    for (const ChildTagItem& item : items)
        ChildTags->Set(item.kidId, item.tags);
}

ValueMap ClassPhoto::AsDictionary() const
{
    // The default pair is not written; its key is, as defaultUrlKey.
    return {{"fileGuid", FileGuid},
            {"defaultUrlKey", DefaultUrlKey},
            {"urls", ToValue(Urls)},
            {"childTags", ToValue(ChildTags)},
            {"liked", Liked}};
}

Value ClassPhoto::ToJsonNode() const
{
    return WithoutNulls({{"FileGuid", FileGuid},
                         {"Liked", Liked ? "True" : "False"},
                         {"Urls", ToValue(Urls)},
                         {"ChildTags", ToValue(ChildTags)}});
}

void ClassPhoto::FromJsonNode(const Value& node)
{
    FileGuid = node["FileGuid"].TryString();
    // The like is stored as the text "True" or "False". Any other text leaves the member as it is,
    // while the file id above is overwritten even when the node has none.
    if (const QString liked = node["Liked"].ToText().toLower(); liked == "true" || liked == "false")
        Liked = liked == "true";
    if (node["Urls"].IsMap())
        Urls = ReadUrls(node["Urls"]);
}

Task<QImage> ClassPhoto::LoadOrDownloadTexture()
{
    // A loaded picture is returned without asking the cache again. A null one is not remembered as
    // a failure, so the next call tries once more.
    if (!LocalTexture.isNull())
        co_return LocalTexture;
    if (const QString url = Url().value_or(QString()).trimmed(); !url.isEmpty())
        LocalTexture = co_await Util::TextureCache::LoadFromCacheOrDownload(url);
    co_return LocalTexture;
}

} // namespace Velmora::Common::Model
