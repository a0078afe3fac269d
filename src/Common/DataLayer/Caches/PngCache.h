#pragma once

#include "Common/DataLayer/Caches/AbstractCache.h"
#include "Platform/Media/Textures.h"

namespace Velmora::Common::DataLayer {

/// A picture as the bytes of a PNG file.
struct PngByteArray {
    static PngByteArray From(const QImage& texture) { return {Textures::EncodePngNow(texture)}; }
    QImage ToTexture2D() const { return Textures::DecodeNow(data); }

    QByteArray data;
};

/// Pictures by key. `Util::TextureCache` is the one that downloads them by address.
class TextureCache : public AbstractCache<PngByteArray> {
public:
    TextureCache()
        : AbstractCache("TextureCache", "PngByteArray")
    {
    }

protected:
    QByteArray Serialize(const PngByteArray& item) const override { return item.data; }

    std::shared_ptr<PngByteArray> Deserialize(const QByteArray& bytes) const override
    {
        return std::make_shared<PngByteArray>(PngByteArray{bytes});
    }
};

} // namespace Velmora::Common::DataLayer
