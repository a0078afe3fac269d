#pragma once

#include "Platform/Async/Task.h"

#include <QImage>

/// Sharing and encoding of a picture.
namespace Velmora::QEV::Util::ImageUtils {

inline constexpr int DefaultJpegQuality = 75;

/// Opens the share sheet with the picture, and tells analytics.
void ShareImage(const QImage& imageTexture, const QString& contentType, const QString& navComponent);
/// The picture as a JPEG file in Base64.
Task<QString> ConvertImageToJpegData(QImage texture, int jpegQuality = DefaultJpegQuality);

} // namespace Velmora::QEV::Util::ImageUtils
