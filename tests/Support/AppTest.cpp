/*
 * Starts the app against the test's backend and brings it to home, either with a kept sign-in or
 * by typing the code that the backend sent. Whatever home would show on top of itself is marked as
 * seen before home can open, so those marks come first in both ways. Start-up or home that does
 * not come in time throws, which ends the test at once.
 */
#include "Support/AppTest.h"

#include "Common/App/GameInit.h"
#include "Platform/Data/Json.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/System.h"
#include "QEV/UI/Screen/Home/HomeScreen.h"
#include "QEV/UI/Screen/Login/LoginScreen.h"
#include "QEV/UI/Screen/Preload/PreloadDialog.h"
#include "QEV/Util/AppConstants.h"

namespace Velmora::Testing {

void AppTest::StartApp()
{
    Backend();
    Stage().Launch();
}

void AppTest::Launch()
{
    StartApp();
    if (!RunUntil(&Common::App::GameInit::InitComplete, 120))
        throw std::runtime_error("Start-up did not complete");
}

void AppTest::SignInAs(const QString& address)
{
    // Kept before the launch, since start-up is what restores it.
    KeepSignIn(address);
    MarkReleaseNotesSeen();
    MarkStreaksSeen();
    Launch();
    WaitForHome();
}

void AppTest::RequestSignInCode(const QString& address)
{
    Tap("E-mail");
    // Selects what the field holds, so that the typed address replaces it.
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(address);
    Tap("Continue");
    ASSERT_TRUE(Sees("It is valid for"));
    Tap("Continue");
    Tap("Code");
}

void AppTest::SignInByCode(const QString& address)
{
    MarkReleaseNotesSeen();
    MarkStreaksSeen();
    RequestSignInCode(address);
    // Read only now, since the backend has no code for this sign-in until the request is through.
    Type(Backend().LastSignInCode());
    WaitForHome();
}

void AppTest::WaitForHome()
{
    using namespace QEV::UI;
    if (!RunUntil(
            [&] {
                return FindOf<Screen::HomeScreen>() && !FindOf<Screen::LoginScreen>()
                       && !FindOf<Dialog::PreloadDialog>();
            },
            60))
        throw std::runtime_error("Home did not open");
}

void AppTest::MarkReleaseNotesSeen()
{
    Preferences::SetString(QEV::Util::AppConstants::PrefsKey_LastSeenReleaseNotes, Device::AppVersion());
    Preferences::Save();
}

void AppTest::MarkStreaksSeen()
{
    ValueMap streaks;
    // A kid "a" with a current streak of 5 is stored as seen at 5.
    for (const Value& kid : Backend().State().All("kids"))
        streaks.Set(kid["id"].AsString(), {{"CurrentStreak", kid["attendanceStreak"]["current"].AsInt()}});
    Preferences::SetString("ViewedStreaks", ToJsonText({{"KidsStreaks", streaks}}));
    Preferences::Save();
}

Value AppTest::SentVariables(const QString& rootField)
{
    const auto requests = Backend().Requests(rootField);
    // The latest request counts when the field was asked for several times.
    return requests.isEmpty() ? Value() : ParseJson(requests.last().http.body)["variables"];
}

void AppTest::Restart()
{
    CloseStage();
    Launch();
}

} // namespace Velmora::Testing
