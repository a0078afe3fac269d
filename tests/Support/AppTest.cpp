#include "Support/AppTest.h"

#include "Common/App/GameInit.h"

namespace Velmora::Testing {

void AppTest::Launch()
{
    Backend();
    Stage().Launch();
    if (!RunUntil(&Common::App::GameInit::InitComplete, 120))
        throw std::runtime_error("Start-up did not complete");
}

void AppTest::SignInAs(const QString& address)
{
    KeepSignIn(address);
    Launch();
}

void AppTest::Restart()
{
    CloseStage();
    Launch();
}

} // namespace Velmora::Testing
