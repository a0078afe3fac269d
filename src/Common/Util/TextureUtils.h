#pragma once

#include <QImage>

namespace Velmora::Common::Util::TextureUtils {

/// A copy in that size, each side at least 1. Throws `std::invalid_argument` for a null texture.
QImage Resize(const QImage& texture, int targetWidth, int targetHeight);
/// The texture itself when neither side exceeds `maxSize`, else scaled down in proportion.
QImage LimitToMaxSize(const QImage& texture, int maxSize);

} // namespace Velmora::Common::Util::TextureUtils
