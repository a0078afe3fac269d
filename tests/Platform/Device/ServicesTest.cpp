#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Gallery.h"
#include "Platform/Device/Links.h"
#include "Platform/Device/Notifications.h"
#include "Platform/Device/ShareSheet.h"
#include "Support/FileSizeLimit.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {
namespace {

using namespace Device;
using DeviceServices = TestBase;

QImage Picture()
{
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    return picture;
}

TEST_F(DeviceServices, OnlyWebMailAndStoreLinksOpen)
{
    for (const char* link :
         {"https://example.com/a?b=1", " www.example.com", "mailto:a%40b.c?subject=A%20B&", "market://details?id=x"})
        EXPECT_TRUE(OpenUrl(link)) << link;
    // "https:" is refused for want of a host, though its scheme is allowed. The last link carries
    // a word that must not reach the log.
    for (const char* link :
         {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "https:", "smb://host/?token=secret"})
        EXPECT_EQ(OpenLink(link), LinkOutcome::Refused) << link;

    EXPECT_THAT(host.openedLinks, testing::ElementsAre("https://example.com/a?b=1", "https://www.example.com",
                                                       "mailto:a%40b.c?subject=A%20B&", "market://details?id=x"));
    EXPECT_FALSE(Logged("secret"));

    host.openedLinks.clear();
    // Of a mail link's fields, subject and body remain. Names are compared without regard to case
    // and after decoding: %41 is "A", so "%41ttach" counts as "Attach" and is dropped.
    for (const char* link : {"mailto:a@b.c?subject=S&attach=/etc/passwd&CC=x@y.z&body=B&%41ttach=~/.ssh/id_ed25519",
                             "mailto:a@b.c?bcc=x@y.z&to=x@y.z&in-reply-to=x&subject=S&&body=B"})
        EXPECT_TRUE(OpenUrl(link)) << link;
    // An empty field between two "&" is kept, hence the "&&" in the second link.
    EXPECT_THAT(host.openedLinks,
                testing::ElementsAre("mailto:a@b.c?subject=S&body=B", "mailto:a@b.c?subject=S&&body=B"));

    host.opensLinks = false;
    EXPECT_EQ(OpenLink("https://example.com/a"), LinkOutcome::NoApp);
    // The refusal comes first, so it is reported even when no app could open the link.
    EXPECT_EQ(OpenLink("file:///etc/passwd"), LinkOutcome::Refused);
}

TEST_F(DeviceServices, PicturesAreSavedInTheirAlbumAndShared)
{
    const auto saved = Await(Gallery::SaveImage(Picture(), "Album", "../photo"));
    // The slash is escaped, so the name stays a single file inside the album and does not lead out
    // of it.
    EXPECT_EQ(saved.path, PicturesPath() + "/Album/..%2Fphoto.png");
    // PNG loses nothing, so the pictures can be compared exactly.
    EXPECT_EQ(QImage(saved.path), Picture());

    // A file holds the name that the album's folder needs. The failure comes back in the result
    // and not as an exception.
    Files::Write(PicturesPath() + "/Blocked", "a file in the album's place");
    EXPECT_FALSE(Await(Gallery::SaveImage(Picture(), "Blocked", "photo")).success);

    EXPECT_EQ(Await(ShareImage({}, "Image.png")), ShareOutcome::NotWritten);
    EXPECT_EQ(Await(ShareImage(Picture(), "Image.png")), ShareOutcome::Shared);
    ASSERT_EQ(host.sharedFiles.size(), 1);
    EXPECT_EQ(QImage(host.sharedFiles.first()), Picture());

    // A picture that the disk has no room for is not handed on, cut or empty.
    {
        // No file may grow beyond 0 bytes in this scope, which acts like a full disk.
        const FileSizeLimit full(0);
        EXPECT_EQ(Await(ShareImage(Picture(), "Other.png")), ShareOutcome::NotWritten);
    }
    EXPECT_EQ(host.sharedFiles.size(), 1);
    host.takesFiles = false;
    EXPECT_EQ(Await(ShareImage(Picture(), "Image.png")), ShareOutcome::NoApp);
}

TEST_F(DeviceServices, ThePickerServesOneRequestAtATime)
{
    host.filesToPick = {"a.png", "b.png"};
    const auto first = Gallery::PickImages();
    EXPECT_TRUE(Gallery::IsPickerBusy());
    // Refused with an empty text while the first request is open, which still gets its files
    // afterwards.
    EXPECT_EQ(Await(Gallery::PickImage()), "");
    EXPECT_EQ(Await(first), host.filesToPick);
    EXPECT_EQ(Await(Gallery::PickImage()), "a.png");
}

TEST_F(DeviceServices, APermanentRefusalOfNotificationsIsFinal)
{
    auto& notifications = Notifications::Instance();
    // The order matters: after a plain denial the user can be asked again, and the second answer
    // closes that way.
    for (const auto answer : {PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain}) {
        notifications.SetUserAnswer(answer);
        EXPECT_EQ(Await(notifications.RequestPermission()), answer);
    }
    notifications.SetUserAnswer(PermissionAnswer::Granted);
    // The user would now agree, but the earlier final refusal still holds.
    Await(notifications.RequestPermission());
    EXPECT_FALSE(notifications.HasPermission());
}

} // namespace
} // namespace Velmora::Testing
