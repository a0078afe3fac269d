/*
 * Compiles the QML templates of four modules and creates the screens and dialogs among them in a
 * hidden slot, so that a broken template or a root of the wrong type fails here before a journey
 * needs it.
 */
#include "Common/UI/Dialog/AbstractDialog.h"
#include "Common/UI/Screen/AbstractScreen.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using TemplatesTest = AppTest;

TEST_F(TemplatesTest, AllCompileAndEveryScreenAndDialogHasItsReferences)
{
    SignInAs();
    int instantiated = 0;
    for (const char* module : {"App", "QEV", "Common", "Platform"}) {
        for (const QString& file : QDir(QString(":/qt/qml/Velmora/") + module).entryList({"*.qml"})) {
            QQmlComponent* prefab = Stage().FindTemplate(file);
            ASSERT_TRUE(prefab->isReady()) << prefab->errorString();
            if (!file.endsWith("ScreenView.qml") && !file.endsWith("DialogView.qml"))
                continue;
            QQuickItem* item = Instantiate(prefab, Stage().Root(), HiddenAndFilling(Stage().Root()));
            EXPECT_TRUE(qobject_cast<Common::UI::Screen::AbstractScreen*>(item)
                        || qobject_cast<Common::UI::Dialog::AbstractDialog*>(item))
                << file;
            Destroy(item);
            ++instantiated;
        }
    }
    Frame();
    // Without this, a wrong resource path would leave the loops empty and the test would pass.
    EXPECT_GT(instantiated, 0);
}

} // namespace
} // namespace Velmora::Testing
