/*
 * Feeds the connection manager a host whose reachability is switched by hand, and records the
 * events that arrive through the event manager.
 */
#include "Common/Manager/ConnectionManager.h"

#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {
namespace {

using namespace Common::Manager;
using ConnectionManagerTest = SceneTest;

struct Listener : QObject {
    bool OnChange(const Common::Event::ConnectionChangedEvent& event)
    {
        changes.append(event.HasConnection);
        // False lets the event go on to further listeners.
        return false;
    }
    QList<bool> changes;
};

TEST_F(ConnectionManagerTest, AnnouncesEachChangeOnceUntilItIsDisabled)
{
    Show("Item { EventManager {} ConnectionManager {} }");
    Listener listener;
    EventManager::Instance()->AddListener(&listener, &Listener::OnChange);
    // The first round brings no event, and the repeated false adds none, so four rounds give two
    // changes.
    for (const bool reachable : {true, false, false, true}) {
        host.reachable = reachable;
        Advance(1.2);
    }
    EXPECT_EQ(listener.changes, (QList{false, true}));

    ConnectionManager::Instance()->SetEnabled(false);
    host.reachable = false;
    Advance(2);
    EXPECT_EQ(listener.changes.size(), 2);
}

} // namespace
} // namespace Velmora::Testing
