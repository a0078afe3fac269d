#include "Support/AppTest.h"

#include "Common/App/GameInit.h"

namespace Velmora::Testing {

void AppTest::Launch()
{
    Stage().Launch();
    if (!RunUntil(&Common::App::GameInit::InitComplete, 120))
        throw std::runtime_error("Start-up did not complete");
}

void AppTest::Restart()
{
    CloseStage();
    Launch();
}

} // namespace Velmora::Testing
