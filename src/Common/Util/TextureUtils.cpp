/*
 * Scales images, either to an exact size or down to a limit on the longer side.
 */
#include "Common/Util/TextureUtils.h"

#include <stdexcept>

namespace Velmora::Common::Util::TextureUtils {

QImage Resize(const QImage& texture, int targetWidth, int targetHeight)
{
    if (texture.isNull())
        throw std::invalid_argument("texture");
    const QSize size = QSize(targetWidth, targetHeight).expandedTo({1, 1});
    return texture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage LimitToMaxSize(const QImage& texture, int maxSize)
{
    const int longer = std::max(texture.width(), texture.height());
    // A null texture has sides of 0 and returns here, so it neither divides by zero nor reaches
    // the throw in `Resize`.
    if (longer <= std::max(maxSize, 0))
        return texture;
    // With `maxSize` 1024, 4000 x 1000 becomes 1024 x 256. The product is taken in 64 bits to
    // avoid overflow, and a side that rounds down to 0 is raised to 1 by `Resize`.
    const auto scale = [&](qint64 side) { return int(side * maxSize / longer); };
    return Resize(texture, scale(texture.width()), scale(texture.height()));
}

} // namespace Velmora::Common::Util::TextureUtils
