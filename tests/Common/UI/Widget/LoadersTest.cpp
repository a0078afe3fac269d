/*
 * Checks the widgets shown while something loads: captions that rotate, a spinner that holds back
 * for short loads, and a splash that waits for the app to start. Each test moves time on by a set
 * amount and compares what is shown before and after.
 */
#include "Common/Manager/FlamelinkManager.h"
#include "Common/UI/Widget/Loader/CaptionLoader.h"
#include "Common/UI/Widget/Loader/LoadSpinner.h"
#include "Common/UI/Widget/Loader/PreloaderWidget.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {

using namespace Common::UI::Widget;
using LoadersTest = AppTest;

TEST_F(LoadersTest, CaptionsAlternateAndThenComeFromThePublishedMessages)
{
    auto* loader = Show<LoaderWidget>(R"(CaptionLoaderView { fallbackLoadingMessages: ["A", "B"] })");
    // Starting again must not leave two rotations running.
    loader->SetTextAutomatic();
    const QString first = loader->textField();
    // Long enough for one change of caption. With just two captions, a second rotation would flip
    // the text back to the first, and the comparison below would fail.
    Advance(3.1);
    EXPECT_NE(loader->textField(), first);

    for (const char* text : {"Published 1", "Published 2"})
        Common::Manager::FlamelinkManager::LoadingMessageItems().push_back({text, {{"message", text}, {"weight", 1}}});
    Advance(3);
    EXPECT_TRUE(loader->textField().startsWith("Published"));

    loader->SetText("Almost there");
    // Longer than the wait that changed the caption before, so a rotation still running would have
    // replaced the fixed text.
    Advance(4);
    EXPECT_EQ(loader->textField(), "Almost there");
}

TEST_F(LoadersTest, SpinnerNeverShowsForAQuickLoad)
{
    auto* spinner = Show<LoadSpinner>("LoadSpinnerView {}");
    spinner->SetLoading(true);
    Advance(0.2);
    spinner->SetLoading(false);
    EXPECT_FALSE(Sees("Loading", 1));
    spinner->SetLoading(true);
    EXPECT_TRUE(Sees("Loading", 1));
}

TEST_F(LoadersTest, SplashHandsOverOnceStartUpIsComplete)
{
    bool handedOver = false;
    Show<PreloaderWidget>("PreloaderWidgetView { anchors.fill: parent }")->OnTransitionOut = [&] { handedOver = true; };
    // Time alone must not end the splash; the callback may come only after Launch.
    Advance(3);
    EXPECT_FALSE(handedOver);
    Launch();
    EXPECT_TRUE(RunUntil([&] { return handedOver; }));
}

} // namespace Velmora::Testing
