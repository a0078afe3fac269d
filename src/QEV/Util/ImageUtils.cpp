/*
 * Shares a picture through the device's share sheet and encodes one as text. Sharing runs on its
 * own after ShareImage returns, and shows a dialog if it fails.
 */
#include "QEV/Util/ImageUtils.h"

#include "Common/UI/Dialog/ErrorDialog.h"

#include "Platform/Device/ShareSheet.h"
#include "Platform/Media/Textures.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::Util::ImageUtils {

namespace {

QString WhyNotShared(Device::ShareOutcome outcome)
{
    switch (outcome) {
    case Device::ShareOutcome::Shared:
        // Success leaves the switch for the empty string below, which the caller reads as nothing
        // to say.
        break;
    case Device::ShareOutcome::NotWritten:
        return "Unable to share this photo. It could not be written to this device's storage.";
    case Device::ShareOutcome::NoApp:
        return "Unable to share this photo. There is no app on this device that can take it.";
    }
    return {};
}

Task<> ShareOrSaySo(QImage image)
{
    const QString why = WhyNotShared(co_await Device::ShareImage(std::move(image), "Image.png"));
    // In front at once: a photo may be shared from a dialog, which the message would otherwise wait behind.
    if (!why.isEmpty())
        co_await Common::UI::Dialog::ErrorDialog::Force(why);
}

} // namespace

void ShareImage(const QImage& imageTexture, const QString& contentType, const QString& navComponent)
{
    // An empty picture opens no sheet and logs no event.
    if (imageTexture.isNull())
        return;
    // Not awaited, so the event below is logged whatever the outcome, also when sharing fails.
    ShareOrSaySo(imageTexture);
    QevAnalyticUtils::LogImageShared(contentType, navComponent);
}

Task<QString> ConvertImageToJpegData(QImage texture, int jpegQuality)
{
    const QByteArray jpeg = co_await Textures::EncodeJpeg(texture, jpegQuality);
    // Base64 is pure ASCII, so Latin-1 loses nothing.
    co_return QString::fromLatin1(jpeg.toBase64());
}

} // namespace Velmora::QEV::Util::ImageUtils
