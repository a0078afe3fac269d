#include "QEV/Util/ImageUtils.h"

#include "Platform/Device/ShareSheet.h"
#include "Platform/Media/Textures.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::Util::ImageUtils {

void ShareImage(const QImage& imageTexture, const QString& contentType, const QString& navComponent)
{
    if (imageTexture.isNull())
        return;
    Device::ShareImage(imageTexture, "Image.png");
    QevAnalyticUtils::LogImageShared(contentType, navComponent);
}

Task<QString> ConvertImageToJpegData(QImage texture, int jpegQuality)
{
    const QByteArray jpeg = co_await Textures::EncodeJpeg(texture, jpegQuality);
    co_return QString::fromLatin1(jpeg.toBase64());
}

} // namespace Velmora::QEV::Util::ImageUtils
