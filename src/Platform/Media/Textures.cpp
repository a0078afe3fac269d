/*
 * Turns picture bytes and files into `QImage`s, shrinks them, and encodes them as PNG or JPEG. The
 * functions ending in `Now` run on the calling thread. The others hand the same work, or the
 * `Read` and `Encode` helpers, to `RunOnWorker`. A picture that cannot be read or encoded comes
 * back as a null image or an empty array; only `SavePng` turns that into an exception.
 */
#include "Platform/Media/Textures.h"

#include "Platform/Async/Worker.h"
#include "Platform/Device/Files.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace Velmora::Textures {
namespace {

/// Qt maps this to zlib's fastest level: photos hardly shrink at the higher ones, and take several times as long.
constexpr int PngQuality = 80;

QImage Read(QIODevice* device, int maxSize)
{
    QImageReader reader(device);
    // The content rather than the file's suffix picks the format, so the SVG test below sees what
    // the bytes really are.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // Pictures come from outside, and an SVG document can name files on this device.
    if (reader.format().startsWith("svg"))
        return {};
    // A failed read gives a null image, whose empty size passes through `DownscaleNow` unchanged.
    return DownscaleNow(reader.read(), maxSize);
}

QByteArray Encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

} // namespace

QSize LimitSize(QSize size, int maxSize)
{
    if (maxSize <= 0 || size.isEmpty() || (size.width() <= maxSize && size.height() <= maxSize))
        return size;
    // With a `maxSize` of 1000, 4000 by 3000 gives 1333 cut to 1000, and 750. For 5000 by 2 the
    // short side comes to 0.4, which is raised to 1.
    const auto limit = [maxSize](int side, int otherSide) {
        const float scaled = static_cast<float>(side) / static_cast<float>(otherSide) * static_cast<float>(maxSize);
        return std::max(1, static_cast<int>(std::min(static_cast<float>(maxSize), scaled)));
    };
    return {limit(size.width(), size.height()), limit(size.height(), size.width())};
}

QImage DecodeNow(const QByteArray& bytes, int maxSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return Read(&buffer, maxSize);
}

QImage DownscaleNow(const QImage& image, int maxSize)
{
    const QSize size = LimitSize(image.size(), maxSize);
    return size == image.size() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray EncodePngNow(const QImage& image)
{
    return Encode(image, "PNG", PngQuality);
}

Task<QImage> Decode(QByteArray bytes, int maxSize)
{
    return RunOnWorker([=] { return DecodeNow(bytes, maxSize); });
}

Task<QImage> LoadFile(QString path, int maxSize)
{
    return RunOnWorker([=] {
        QFile file(path);
        return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? Read(&file, maxSize) : QImage();
    });
}

Task<QImage> Downscale(QImage image, int maxSize)
{
    return RunOnWorker([=] { return DownscaleNow(image, maxSize); });
}

Task<QByteArray> EncodePng(QImage image)
{
    return RunOnWorker([=] { return EncodePngNow(image); });
}

Task<QByteArray> EncodeJpeg(QImage image, int quality)
{
    return RunOnWorker([=] { return Encode(image, "JPEG", quality); });
}

Task<> SavePng(QImage image, QString path)
{
    return RunOnWorker([=] {
        // Encoded before the path is touched, so a null image leaves an existing file as it was.
        const QByteArray png = EncodePngNow(image);
        if (png.isEmpty())
            throw Files::Error(path, "there is no picture to write");
        Files::Write(path, png);
    });
}

} // namespace Velmora::Textures
