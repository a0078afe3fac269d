/*
 * Checks how pictures are scaled to a limit, encoded and decoded, and that unusable input gives a
 * null image, not an exception.
 */
#include "Platform/Media/Textures.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {
namespace {

using TexturesTest = TestBase;

TEST_F(TexturesTest, ALimitKeepsProportionsAndAtLeastOnePixel)
{
    EXPECT_EQ(Textures::LimitSize({1024, 512}, 256), QSize(256, 128));
    // 300 * 256 / 1000 is 76.8 and is cut to 76. For 5000 by 2 the height would come to 0, so it
    // is raised to 1. A limit of -1 means none.
    EXPECT_EQ(Textures::LimitSize({300, 1000}, 256), QSize(76, 256));
    EXPECT_EQ(Textures::LimitSize({4000, 3000}, 1920), QSize(1920, 1440));
    EXPECT_EQ(Textures::LimitSize({5000, 2}, 256), QSize(256, 1));
    EXPECT_EQ(Textures::LimitSize({200, 100}, 256), QSize(200, 100));
    EXPECT_EQ(Textures::LimitSize({200, 100}, -1), QSize(200, 100));
}

TEST_F(TexturesTest, PicturesDecodeAndEverythingElseIsNull)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QByteArray png = Await(Textures::EncodePng(picture));

    EXPECT_EQ(Await(Textures::Decode(png)), picture);
    // JPEG loses detail, so only the size is compared here, while the PNG has to match exactly.
    EXPECT_EQ(Await(Textures::Decode(Await(Textures::EncodeJpeg(picture)), 10)).size(), QSize(10, 5));
    EXPECT_TRUE(Await(Textures::Decode("<html>Not found</html>", 10)).isNull());
    // A valid SVG, but refused: only pixel formats count as pictures.
    EXPECT_TRUE(Await(Textures::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)")).isNull());
    EXPECT_TRUE(Await(Textures::LoadFile(HomePath() + "/missing.png")).isNull());
}

} // namespace
} // namespace Velmora::Testing
