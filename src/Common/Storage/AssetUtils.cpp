/*
 * Cuts asset paths down to names and works out texture memory from format, size and mipmap levels,
 * keeping no state. Sizes are summed in bits per level first, because some formats take less than
 * a byte per pixel.
 */
#include "Common/Storage/AssetUtils.h"

#include <stdexcept>

namespace Velmora::Common::Storage::AssetUtils {
namespace {

QString WithoutExtension(const QString& path)
{
    // A dot counts only after the last slash: "v1.2/icon" stays whole, while "v1.2/icon.png" loses
    // ".png".
    const qsizetype dot = path.lastIndexOf('.');
    return dot > path.lastIndexOf('/') ? path.left(dot) : path;
}

} // namespace

QString PathFromResources(const QString& path)
{
    // The first "Resources/" in the path decides: "Assets/Resources/Icons/star.png" gives
    // "Icons/star".
    const qsizetype start = path.indexOf(ResString);
    if (start < 0)
        throw std::invalid_argument("path");
    return WithoutExtension(path.mid(start + ResString.size()));
}

QString ResourceName(const QString& assetWithPath, bool trimExtension)
{
    const QString name = assetWithPath.section('/', -1);
    return trimExtension ? WithoutExtension(name) : name;
}

int GetBitsPerPixel(TextureFormat format)
{
    switch (format) {
        using enum TextureFormat;
    case PVRTC_RGB2:
    case PVRTC_RGBA2:
        return 2;
    case DXT1:
    case PVRTC_RGB4:
    case PVRTC_RGBA4:
    case ETC_RGB4:
    case ETC2_RGB:
    case ETC2_RGBA1:
        return 4;
    case Alpha8:
    case DXT5:
    case ETC2_RGBA8:
        return 8;
    case ARGB4444:
    case RGB565:
    case RGBA4444:
        return 16;
    case RGB24:
        return 24;
    case RGBA32:
    case ARGB32:
    case BGRA32:
        return 32;
    }
    throw std::out_of_range("format");
}

qint64 GetMemorySizeBytes(const TextureDescription& texture)
{
    const auto bitsOfLevel = [&](int level) {
        // The cast must come before the products: 16384 x 16384 pixels at 32 bits make 2^33 bits,
        // more than an int holds.
        return qint64(texture.size.width() >> level) * (texture.size.height() >> level)
               * GetBitsPerPixel(texture.format);
    };
    // A cubemap counts six faces of level 0, whatever its `mipmapCount`.
    if (texture.kind != TextureDescription::Kind::Texture2D)
        return texture.kind == TextureDescription::Kind::Cubemap ? bitsOfLevel(0) * 6 / 8 : 0;

    qint64 bytes = 0;
    // 8 x 8 pixels of DXT1 with 4 levels give 32 + 8 + 2 + 0 = 42 bytes; the last level has 4
    // bits, which the division drops.
    for (int level = 0; level < texture.mipmapCount && bitsOfLevel(level) > 0; ++level)
        bytes += bitsOfLevel(level) / 8;
    return bytes;
}

} // namespace Velmora::Common::Storage::AssetUtils
