/*
 * Loads pictures for class photos, plain photos and trophies from a scripted server. The server
 * answers with a 40 by 30 PNG, so a width of 40 proves that the real picture arrived and was
 * decoded.
 */
#include "Common/Model/Timeline/ClassPhoto.h"
#include "Platform/Media/Textures.h"
#include "QEV/Model/GraphQL/Photo.h"
#include "QEV/Model/GraphQL/Trophy.h"
#include "Support/ScriptedServer.h"
#include "Support/TestBase.h"

using namespace Velmora;
using namespace Velmora::QEV::Model;

namespace {

class RecordPictures : public Testing::TestBase {
protected:
    RecordPictures()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        server.reply.body = Textures::EncodePngNow(picture);
    }

    Testing::ScriptedServer server;
};

} // namespace

TEST_F(RecordPictures, AFailedLoadIsTriedAgainAndASuccessfulOneIsKept)
{
    const auto photo
        = Common::Model::ClassPhoto::FromMap({{"urls", {{"l", server.Url().toString()}}}, {"defaultUrlKey", "l"}});
    server.reply.status = 500;
    EXPECT_TRUE(Await(photo->LoadOrDownloadTexture()).isNull());

    server.reply.status = 200;
    EXPECT_EQ(Await(photo->LoadOrDownloadTexture()).width(), 40);
    // Finished without being awaited, so the picture came from the earlier success and not from a
    // new request.
    EXPECT_TRUE(photo->LoadOrDownloadTexture().IsDone());
}

TEST_F(RecordPictures, ALoadOutlivesItsRecordsLastHolder)
{
    auto photo = std::make_shared<Photo>();
    photo->Urls = {{"l", server.Url().toString()}};
    const Task<QImage> load = photo->LoadOrDownloadTexture();
    // Drops the last outside owner while the task is still held; the load must not depend on it.
    photo.reset();

    EXPECT_EQ(Await(load).width(), 40);
}

TEST_F(RecordPictures, OnlyWebAddressesAreFetched)
{
    const QString file = HomePath() + "/private.png";
    // Saves a genuine picture, so the local address is refused for its scheme and not for a
    // missing file.
    ASSERT_TRUE(Textures::DecodeNow(server.reply.body).save(file));
    const auto appearance = std::make_shared<TrophyAppearance>();

    // The web address comes last because the appearance is reused: a texture loaded earlier would
    // hide a wrong result for the others.
    for (const QString& url : {QUrl::fromLocalFile(file).toString(), QString("  "), server.Url().toString()}) {
        appearance->ImageUrl = url;
        Await(appearance->GetTexture());
        EXPECT_EQ(appearance->Texture.isNull(), !url.startsWith("http")) << url.toStdString();
    }
}
