/*
 * Launches the app at API levels 21 and 20. Both clear the window flags; 21 gives an opaque blue
 * bar, 20 a black one and a log line. The stage is closed between launches.
 */
#include "Platform/Device/StatusBar.h"
#include "Support/AppTest.h"

namespace Velmora::Testing {
namespace {

using StatusBarAdjustmentTest = AppTest;

TEST_F(StatusBarAdjustmentTest, TheBarIsShownAndWhereThePhoneAllowsItBlue)
{
    for (const auto& [apiLevel, color] : {std::pair{21, 0xFF0000FFu}, {20, 0xFF000000u}}) {
        Device::StatusBar::Instance().apiLevel = apiLevel;
        Launch();
        EXPECT_EQ(Device::StatusBar::Instance().windowFlags, 0);
        EXPECT_EQ(Device::StatusBar::Instance().color, color);
        EXPECT_EQ(Logged("lower than Lollipop"), apiLevel == 20);
        CloseStage();
    }
}

} // namespace
} // namespace Velmora::Testing
