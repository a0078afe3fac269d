/*
 * Tests how queued events reach their listeners: on the next frame, by exact type and in order of
 * priority. Each listener wraps a function that writes what it heard to a shared list, and the
 * tests compare that list after a frame. Further cases change the listeners during a delivery,
 * throw from a handler, limit the time per frame and replace the manager itself.
 */
#include "Common/Manager/EventManager.h"
#include "Platform/Scene/Templates.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {
namespace {

using Common::Manager::EventManager;
using testing::ElementsAre;

struct Note : Common::Event::AbstractEvent {
    explicit Note(QString text)
        : text(std::move(text))
    {
    }
    QString text;
};

// Adds nothing to its base: it is there to show that a listener for Note does not receive derived
// types.
struct UrgentNote : Note {
    using Note::Note;
};

// Listeners are registered as an object and a member function, so this wraps a lambda in both.
// Returning true stops the event from going further.
struct Reader : QObject {
    explicit Reader(std::function<bool(const Note&)> read)
        : read(std::move(read))
    {
    }
    bool OnNote(const Note& note) { return read(note); }
    std::function<bool(const Note&)> read;
};

class EventManagerTest : public TestBase {
protected:
    /// Writes down its name and each note, and stops the delivery of notes that bear its name.
    Reader* Listen(const QString& name, int priority = EventManager::Default)
    {
        auto* reader = new Reader([=, this](const Note& note) {
            heard << name + ":" + note.text;
            return note.text == name;
        });
        reader->setParent(&owner);
        EXPECT_TRUE(bus->AddListener(reader, &Reader::OnNote, priority));
        return reader;
    }

    // Declared before the manager, whose initializer needs it as parent. The listeners made by
    // Listen belong to it too.
    QObject owner;
    EventManager* bus = Create<EventManager>(&owner);
    QStringList heard;
};

TEST_F(EventManagerTest, DeliversNextFrameByExactTypeAndPriority)
{
    Reader* low = Listen("low", EventManager::Low);
    Listen("high", EventManager::High);
    // The same object and method cannot be added twice, even with another priority, so "low" stays
    // behind "high".
    EXPECT_FALSE(bus->AddListener(low, &Reader::OnNote, EventManager::First));
    bus->QueueEvent(Note("1"));
    bus->QueueEvent(UrgentNote("2"));
    bus->QueueEvent(Note("high"));
    EXPECT_TRUE(heard.isEmpty());
    Frame();
    EXPECT_THAT(heard, ElementsAre("high:1", "low:1", "high:high"));
    EXPECT_TRUE(FrameLoop::IsIdle());
}

TEST_F(EventManagerTest, ChangesDuringDeliveryApplyFromTheNextEventButTheDeadAreSkipped)
{
    Reader* removed = Listen("removed");
    Reader* deleted = Listen("deleted");
    // Runs first and changes the listeners during note 1. "removed" still hears that note, the
    // deleted one is skipped, and "added" hears only note 2, which is delivered in the same frame.
    Reader meddler([&](const Note&) {
        EXPECT_TRUE(bus->RemoveListener(removed, &Reader::OnNote));
        EXPECT_FALSE(bus->RemoveListener(removed, &Reader::OnNote));
        bus->RemoveListener(&meddler, &Reader::OnNote);
        delete deleted;
        Listen("added");
        bus->QueueEvent(Note("2"));
        return false;
    });
    bus->AddListener(&meddler, &Reader::OnNote, EventManager::First);
    bus->QueueEvent(Note("1"));
    Frame();
    EXPECT_THAT(heard, ElementsAre("removed:1", "added:2"));
}

TEST_F(EventManagerTest, ThrowingHandlerEndsTheDrainOfThatFrameOnly)
{
    Reader thrower([](const Note& note) { return note.text == "1" ? throw std::runtime_error("bad note") : false; });
    bus->AddListener(&thrower, &Reader::OnNote, EventManager::First);
    Listen("r");
    // The exception uses this note up: "r" never hears it, and note 2 waits for the next frame.
    bus->QueueEvent(Note("1"));
    bus->QueueEvent(Note("2"));
    Frame();
    EXPECT_TRUE(heard.isEmpty() && Logged("bad note"));
    Frame();
    EXPECT_THAT(heard, ElementsAre("r:2"));
}

TEST_F(EventManagerTest, LimitSpreadsTheQueueOverFrames)
{
    Listen("r");
    bus->setProperty("limitQueueProcessing", true);
    // A limit of 0 still lets one event through in a frame, so the queue cannot stall. Notes left
    // from the first round are still queued in the second, which does not matter, as only those
    // heard in one frame are counted.
    for (const auto& [limit, perFrame] : {std::pair(0.0, 1), std::pair(2.5 * FrameSeconds, 3)}) {
        bus->setProperty("queueProcessTime", limit);
        heard.clear();
        for (int i = 0; i < 5; ++i)
            bus->QueueEvent(Note("x"));
        Frame();
        EXPECT_EQ(heard.size(), perFrame);
    }
}

TEST_F(EventManagerTest, NewerInstanceReplacesTheOlder)
{
    const QPointer older = bus;
    const EventManager* newer = Create<EventManager>(&owner);
    Frame();
    EXPECT_FALSE(older);
    EXPECT_EQ(EventManager::Instance(), newer);
}

} // namespace
} // namespace Velmora::Testing
