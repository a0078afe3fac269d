#include "Platform/Device/MeetingPoint.h"

#include "Support/TestBase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace Velmora::Testing {
namespace {

using DeviceMeetingPoint = TestBase;

TEST_F(DeviceMeetingPoint, ALaterStartFindsTheCopyByItsFolderOrByThePathThatItHeld)
{
    const QString folder = HomePath() + "/data";
    const QString moved = HomePath() + "/moved";
    const QString other = HomePath() + "/other";
    ASSERT_TRUE(QDir().mkdir(folder) && QDir().mkdir(other));
    QLocalServer server;
    const Device::MeetingPoint copy(folder);
    ASSERT_TRUE(copy.Listen(server));
    const auto reaches = [](const QString& path) {
        QLocalSocket socket;
        return Device::MeetingPoint(path).Connect(socket, 5'000) && socket.state() == QLocalSocket::ConnectedState;
    };
    EXPECT_TRUE(reaches(folder));
    // Nothing listens for it, and that is known at once.
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(reaches(other));
    EXPECT_LT(clock.elapsed(), 1'000);

    // The copy's folder was moved away, and another made at its path: a start through either finds the copy.
    ASSERT_TRUE(QDir().rename(folder, moved) && QDir().mkdir(folder));
    EXPECT_TRUE(reaches(folder));
    EXPECT_TRUE(reaches(moved));
    EXPECT_FALSE(reaches(other));
    // So does one after the copy listened again, as it does when the system closed its server.
    server.close();
    ASSERT_TRUE(copy.Listen(server));
    EXPECT_TRUE(reaches(moved));

    // Many disks give the inode of a deleted folder to the next one made, which is another folder all the same.
    const QString fresh = HomePath() + "/fresh";
    ASSERT_TRUE(QDir().rmdir(moved) && QDir().mkdir(fresh));
    EXPECT_FALSE(reaches(fresh));
}

} // namespace
} // namespace Velmora::Testing
