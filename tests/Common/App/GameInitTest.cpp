/*
 * Checks that managers, given as prefabs or as plain children, are initialised one after another
 * and that a failing one does not stop the rest. StepManager writes its progress to a static
 * trace, which the fixture clears for each test. The tests advance the clock by hand and compare
 * the trace with the expected order.
 */
#include "Common/App/GameInit.h"
#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"
#include "Common/Manager/MultiframeInitManager.h"
#include "Platform/Async/Waits.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {

using Common::App::GameInit;
using Common::Manager::EventManager;

class StepManager : public Common::Manager::MultiframeInitManager {
    Q_OBJECT
    TEMPLATE_SETTING(QString, name)

public:
    static inline QStringList trace;

    Task<> InitManager() override
    {
        EventManager::Instance()->AddListener(this, &StepManager::OnLoaded);
        trace << m_name + " begins";
        co_await WaitSeconds(1);
        if (m_name == "faulty")
            throw std::runtime_error("no luck");
        trace << m_name + " ends";
    }

private:
    bool OnLoaded(const Common::Event::ManagersLoadedEvent&)
    {
        trace << "loaded";
        // With two listeners alive, as in the second test, ending the event here keeps the trace
        // at a single "loaded".
        return EventManager::TerminateProcessing;
    }
};

namespace {

using testing::ElementsAre;

class GameInitTest : public SceneTest {
protected:
    GameInitTest()
    {
        [[maybe_unused]] static const int registered = qmlRegisterType<StepManager>("Steps", 1, 0, "StepManager");
        StepManager::trace.clear();
    }
};

TEST_F(GameInitTest, InitialisesInOrderAndGoesOnAfterFailures)
{
    const QString scene = R"(import Steps; GameInit { managerPrefabs: [
        Prefab { name: "Faulty"; StepManager { name: "faulty" } },
        Prefab { name: "Empty" },
        Prefab { name: "Sound"; StepManager { name: "sound" } },
        Prefab { name: "EventManager"; EventManager {} }
    ] })";
    Show<QObject>(scene);
    // Faulty waits from 0 to 1 s and Sound from 1 to 2 s, so 1.5 s falls inside the second wait
    // and 2.5 s lies past both.
    Advance(1.5);
    EXPECT_FALSE(GameInit::InitComplete());
    Advance(1);
    EXPECT_TRUE(GameInit::InitComplete());
    EXPECT_TRUE(Logged("[GameInit] Failed to initialize Empty.  Reason: "));
    EXPECT_TRUE(Logged("[GameInit] Failed to initialize __Faulty__.  Reason: no luck StackTrace: "));

    // Showing the scene again must start nothing: 3 s would be enough for a second run, yet the
    // trace holds one.
    Show<QObject>(scene);
    Advance(3);
    EXPECT_THAT(StepManager::trace, ElementsAre("faulty begins", "sound begins", "sound ends", "loaded"));
}

TEST_F(GameInitTest, WithoutTemplatesInitialisesItsChildren)
{
    Show<QObject>(R"(import Steps; GameInit { EventManager {} StepManager { name: "a" } StepManager { name: "b" } })");
    Advance(2.5);
    EXPECT_THAT(StepManager::trace, ElementsAre("a begins", "a ends", "b begins", "b ends", "loaded"));
}

} // namespace
} // namespace Velmora::Testing

#include "GameInitTest.moc"
