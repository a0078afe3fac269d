#pragma once

#include "Support/SceneTest.h"

namespace Velmora::Testing {

/// A test of the real app, from its root scene on.
class AppTest : public SceneTest {
public:
    /// Starts the app against `Backend()` and runs frames until its managers are initialised.
    void Launch();
    /// Launches with the restored sign-in of a sample account, such as "parent@example.com".
    void SignInAs(const QString& address);
    /// Quits and launches again in the same home.
    void Restart();
};

} // namespace Velmora::Testing
