#pragma once

#include "Support/SceneTest.h"

namespace Velmora::Testing {

/// A test of the real app, from its root scene on.
class AppTest : public SceneTest {
public:
    /// Starts the app against `Backend()` and runs frames until its managers are initialised.
    void Launch();
    /// Only starts it.
    void StartApp();
    /// Launches with the restored sign-in of a sample account and waits for home, where no release notes are due.
    void SignInAs(const QString& address = "parent@example.com");
    /// Goes from the login screen's first step to the one that asks for the code.
    void RequestSignInCode(const QString& address = "parent@example.com");
    /// Goes from the login screen's first step to home.
    void SignInByCode(const QString& address = "parent@example.com");
    /// Quits and launches again in the same home.
    void Restart();
    /// Runs frames until home is the only screen, with the splash and the login screen gone.
    void WaitForHome();
    static void MarkReleaseNotesSeen();
    /// Keeps home from celebrating the sample kids' streaks.
    void MarkStreaksSeen();
    /// The variables of the latest gateway request for that root field, read from the body that arrived. Null when
    /// there was none.
    Value SentVariables(const QString& rootField);
};

} // namespace Velmora::Testing
