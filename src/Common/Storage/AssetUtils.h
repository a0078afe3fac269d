#pragma once

#include <QSize>
#include <QString>

namespace Velmora::Common::Storage::AssetUtils {

// Names from asset paths, and estimates of the memory that textures take.

inline constexpr QStringView ResString = u"Resources/";

enum class TextureFormat {
    Alpha8,
    ARGB4444,
    RGB24,
    RGBA32,
    ARGB32,
    RGB565,
    DXT1,
    DXT5,
    RGBA4444,
    BGRA32,
    PVRTC_RGB2,
    PVRTC_RGBA2,
    PVRTC_RGB4,
    PVRTC_RGBA4,
    ETC_RGB4,
    ETC2_RGB,
    ETC2_RGBA1,
    ETC2_RGBA8
};

/// A texture as the graphics card holds it.
struct TextureDescription {
    enum class Kind { Texture2D, Cubemap, Other };

    QSize size;
    TextureFormat format = TextureFormat::RGBA32;
    int mipmapCount = 1;
    Kind kind = Kind::Texture2D;
};

/// What follows "Resources/", without the extension. Throws `std::invalid_argument` for a path outside such a folder.
QString PathFromResources(const QString& path);
QString ResourceName(const QString& assetWithPath, bool trimExtension);
/// Throws `std::out_of_range` for a value that names no format.
int GetBitsPerPixel(TextureFormat format);
qint64 GetMemorySizeBytes(const TextureDescription& texture);

} // namespace Velmora::Common::Storage::AssetUtils
