#include "QEV/Util/ImageUtils.h"

#include "Common/UI/Dialog/ErrorDialog.h"

#include "Platform/Device/ShareSheet.h"
#include "Platform/Media/Textures.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::Util::ImageUtils {

namespace {

Task<> ShareOrSaySo(QImage image)
{
    if (!co_await Device::ShareImage(std::move(image), "Image.png"))
        Common::UI::Dialog::ErrorDialog::Queue("Unable to share this photo. There is no app on this device that can "
                                               "take it.");
}

} // namespace

void ShareImage(const QImage& imageTexture, const QString& contentType, const QString& navComponent)
{
    if (imageTexture.isNull())
        return;
    ShareOrSaySo(imageTexture);
    QevAnalyticUtils::LogImageShared(contentType, navComponent);
}

Task<QString> ConvertImageToJpegData(QImage texture, int jpegQuality)
{
    const QByteArray jpeg = co_await Textures::EncodeJpeg(texture, jpegQuality);
    co_return QString::fromLatin1(jpeg.toBase64());
}

} // namespace Velmora::QEV::Util::ImageUtils
