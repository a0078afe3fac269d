/*
 * Walks a signed-in account through the kid, settings and family access screens and takes a
 * picture at each stop. Controls are found by their label, so every tap relies on the one before
 * it having opened the right screen.
 */
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

class FamilyScreenshots : public AppTest {
protected:
    // The picture shows what the tap led to: Visit("Settings", "settings") gives
    // "family-settings".
    void Visit(const QString& control, const QString& name)
    {
        Tap(control);
        Screenshot("family-" + name);
    }
};

TEST_F(FamilyScreenshots, Kids)
{
    SignInAs();
    Visit("Switch kid", "switcher");
    Visit("Profile of Mia", "kid-profile");
    Visit("Jersey size", "jersey");
    // Added only once the jersey screen is open, so that the refusal is in place when Save is
    // tapped.
    Backend().AddFault({"updateJerseySize", LocalBackend::FaultMode::Refuse});
    Tap("Youth M");
    Visit("Save", "jersey-failed");
    Tap("OK");
    Screenshot("family-jersey-after-failure");
}

TEST_F(FamilyScreenshots, Settings)
{
    SignInAs();
    Tap("Menu");
    Visit("Settings", "settings");
    for (const auto& [control, name] :
         {std::pair("Account & membership", "account"), {"Notifications", "notifications"}, {"Help center", "help"}}) {
        Visit(control, name);
        Back();
        Advance(1);
    }
    Visit("User Management", "users");
    Visit("viewer@example.com", "user");
    Back();
    Visit("Add User", "new-user");
}

TEST_F(FamilyScreenshots, Access)
{
    SignInAs();
    Tap("Menu");
    Visit("Family Access", "access");
    Visit("Add Family Member", "new-member");
    Back();
    Visit("Revoke access of viewer@example.com", "access-empty");
}

} // namespace
} // namespace Velmora::Testing
