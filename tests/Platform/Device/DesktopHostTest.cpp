#include "Platform/Device/DesktopHost.h"

#include "Platform/Device/Files.h"
#include "Platform/Device/Folders.h"
#include "Support/SceneTest.h"

#include <QQuickWindow>
#include <QThread>

namespace Velmora::Testing {
namespace {

using DesktopHostTest = SceneTest;

/// The dialog lies beside the scene, where the fixture does not look.
QQuickItem* FindText(QQuickItem* item, const QString& text)
{
    if (item->property("text") == text)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindText(child, text))
            return found;
    }
    return nullptr;
}

TEST_F(DesktopHostTest, TheFileDialogOffersOnlyPicturesAndGivesThePickedOne)
{
    Files::Write(Device::PicturesPath() + "/photo.png", "picture");
    Files::Write(Device::PicturesPath() + "/notes.txt", "text");
    Show("Item {}");
    Device::DesktopHost desktop;

    const auto pick = desktop.PickFiles({}, "image/*", false);
    const auto find = [&](const QString& text) { return FindText(Window()->contentItem(), text); };
    // The folder is read on a thread that the manual clock knows nothing of.
    // It may be listed once before the filter applies.
    ASSERT_TRUE(RunUntil([&] { return QThread::msleep(5), find("photo.png") && !find("notes.txt"); }));
    // The list is laid out, and may be filled once more, after its rows first exist.
    QThread::msleep(100);
    Advance(0.5);
    ASSERT_TRUE(find("photo.png"));
    EXPECT_FALSE(find("notes.txt"));
    TapAt(CentreOf(find("photo.png")));
    Frame(2);
    TapAt(CentreOf(find("Open")));
    EXPECT_EQ(Await(pick, 5), QStringList{Device::PicturesPath() + "/photo.png"});
}

} // namespace
} // namespace Velmora::Testing
