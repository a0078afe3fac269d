#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using FamilyScreenshots = AppTest;

TEST_F(FamilyScreenshots, KidsAndAccess)
{
    SignInAs();
    for (const auto& [control, name] :
         {std::pair{"Switch kid", "switcher"}, {"Mia's profile", "profile"}, {"Jersey size", "jersey"}}) {
        Tap(control);
        Screenshot(QString("family-") + name, 1);
    }
    for (int sheet = 0; sheet < 3; ++sheet) {
        Back();
        Advance(0.6);
    }
    Tap("Menu");
    Tap("Family Access");
    Screenshot("family-access");
    Tap("Add an Adult");
    Screenshot("family-grant", 0.6);
}

TEST_F(FamilyScreenshots, Settings)
{
    SignInAs();
    Tap("Menu");
    Tap("Settings");
    Screenshot("settings-menu", 1);
    for (const auto& [control, name] :
         {std::pair{"Account & membership", "account"}, {"Help center", "help"}, {"Notifications", "notifications"}}) {
        Tap(control);
        Screenshot(QString("settings-") + name, 0.8);
        Back();
    }
    Tap("User Management");
    Screenshot("settings-users", 0.8);
    Tap("viewer@example.com");
    Screenshot("settings-user", 0.8);
    Back();
    Tap("Add an Adult");
    Screenshot("settings-invite", 0.8);
}

} // namespace
} // namespace Velmora::Testing
