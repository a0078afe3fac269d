#include "Platform/Device/StartupNotification.h"

#include "Support/TestBase.h"

#include <QWindow>

namespace Velmora::Testing {
namespace {

using DeviceStartupNotification = TestBase;

TEST_F(DeviceStartupNotification, TheFirstWindowSpendsTheLaunchersIdAndNoLaterProgramGetsIt)
{
    const std::pair<const char*, const char*> launches[] = {
        {"DESKTOP_STARTUP_ID", "launcher-1_TIME0"},
        {"XDG_ACTIVATION_TOKEN", "token-1"},
    };
    for (const auto& [variable, id] : launches) {
        SCOPED_TRACE(variable);
        // A launcher may set both, and Qt's plugin for the other platform leaves the one that it does not use.
        qputenv(variable, id);
        qputenv("DESKTOP_STARTUP_ID" == std::string_view(variable) ? "XDG_ACTIVATION_TOKEN" : "DESKTOP_STARTUP_ID", "");
        Device::StartupNotification startup;
        EXPECT_TRUE(startup.WasGiven());
        QWindow window;
        window.show();
        startup.Complete(window);
        EXPECT_FALSE(qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }
    // A terminal or a script gives none.
    EXPECT_FALSE(Device::StartupNotification().WasGiven());
    EXPECT_TRUE(Device::StartupNotification().HandOver().AsMap().IsEmpty());

    // A later start hands its token to the copy that runs, which spends it with its window and keeps none.
    qputenv("XDG_ACTIVATION_TOKEN", "token-2");
    const Value handedOver = Device::StartupNotification().HandOver();
    qunsetenv("XDG_ACTIVATION_TOKEN");
    Device::StartupNotification taken(handedOver);
    EXPECT_TRUE(taken.WasGiven());
    QWindow window;
    window.show();
    taken.Complete(window);
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

} // namespace
} // namespace Velmora::Testing
