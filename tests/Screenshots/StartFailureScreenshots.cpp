/*
 * Shows the start failure view once for each kind of setup error and takes its picture. The view
 * is made on a bare stage without the app, filled from an error, laid out, checked for the path it
 * should name, and destroyed before the next case.
 */
#include "App/StartFailure.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"
#include "Support/SceneTest.h"

#include <QQuickWindow>
#include <QtMath>

namespace Velmora::Testing {
namespace {

using StartFailureScreenshots = SceneTest;

TEST_F(StartFailureScreenshots, EachReasonWithWhereAndWhatToDo)
{
    const QString config = HomePath() + "/.config/velmora-parent/environment.json";
    const std::pair<const char*, SetupError> cases[] = {
        {"start-failure-no-environment",
         {SetupError::Kind::MissingSettingsFile, config, "there is no such file", "no such file"}},
        {"start-failure-bad-environment",
         {SetupError::Kind::UnusableSettingsFile, config,
          R"("gatewayUrl" must be https: plain http is accepted on loopback only)", "plain http"}},
        {"start-failure-data-folder",
         {SetupError::Kind::UnusableDataFolder, HomePath() + "/.local/share/velmora-parent", "it cannot be made",
          "cannot be made"}},
    };
    for (const auto& [name, error] : cases) {
        auto* failure = Instantiate<App::StartFailure>("StartFailure", Stage().Root());
        failure->Init(error);
        // The height read below is right only after this. It is then rounded up, so 400.3 would
        // become 401 and no edge is cut off.
        RebuildLayout(failure);
        // As tall as the window that shows it.
        Window()->resize(Window()->width(), qCeil(failure->implicitHeight()));
        Frame();
        EXPECT_TRUE(Shows(error.Path()));
        Screenshot(name);
        // Gone before the next case, so that an earlier view's text cannot satisfy the check on
        // the path.
        Destroy(failure);
        Frame();
    }
}

} // namespace
} // namespace Velmora::Testing
