/*
 * Runs displays and coaches against each other in one process, over real sockets on loopback
 * addresses. The fixture claims a pair of ports, and At gives each participant its own 127.0.0.x
 * address on them. Coaches find displays through a broadcast request and the announcement that
 * answers it, then link up and exchange messages. Both sides record arrivals as serialized frames,
 * so tests compare bytes, while RawPeer and plain UDP sockets play the foreign devices. Delivery
 * takes real time, so tests wait with Eventually, which keeps running frames.
 */
#include "Common/Manager/EventManager.h"
#include "Common/Network/NetClient.h"
#include "Common/Network/NetMessages.h"
#include "Common/Network/NetServer.h"
#include "Support/Growth.h"
#include "Support/SceneTest.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QThread>
#include <QtEndian>

#include <enet/enet.h>

namespace Velmora::Testing {
namespace {

using namespace Common::Network;

// A frame starts with its type as a little-endian 32-bit number, here 1, and its payload follows
// after eight bytes, as text in UTF-16.
const QByteArray AnnouncementHeader = QByteArray::fromHex("01000000 01000000");
const QByteArray DiscoveryRequest = QByteArray::fromHex("00010000 00000000 01000000");
// The broadcast address of the loopback network, so discovery reaches the participants here
// without leaving the machine.
const QHostAddress Everyone("127.255.255.255");

QByteArray FrameOf(const NetMessageBase& message)
{
    // Some messages have no wire form, such as CelebrateAwardNetMessage. For those Serialize
    // returns nothing and value() throws.
    return NetMessageBase::Serialize(message).value();
}

// The handler given to the server holds this, so a Display must stay where it was built. That is
// why a test that restarts one builds it in place with emplace.
struct Display {
    Display(const LanSettings& settings, const QString& id)
        : lan(settings)
        , server(lan, id)
    {
        server.Init("Hall " + id, [this](const NetMessagePtr& message) { received << FrameOf(*message); });
    }

    // Must stay above server, which is built on it. Members are destroyed in reverse, so the
    // server goes first. The same holds for lan and client in Coach.
    LanManager lan;
    NetServer server;
    QByteArrayList received;
};

// With a target id the coach finds and links to that display by itself, and displays stays empty.
// Without one, found displays collect there and the test calls ConnectToServer. In history, "+"
// and an address stand for a link made, "-" for one lost or never reached.
struct Coach : QObject {
    explicit Coach(const LanSettings& settings, const QString& target = {})
        : lan(settings)
    {
        // Needs the EventManager that SetUp shows, so a Coach can only be built inside a test of
        // this fixture.
        Common::Manager::EventManager::Instance()->AddListener(this, &Coach::OnDisplay);
        client.Init({[this](const NetMessagePtr& message) { received << FrameOf(*message); },
                     [this](const auto& display) { history << "+" + display->IpAddress.toString(); },
                     [this](const auto&) { history << "-"; }, [] { return true; }},
                    target);
    }

    bool OnDisplay(const ReceivedServerInfoEvent& event)
    {
        // Keyed by device, so repeated announcements replace each other and the size counts
        // different displays.
        displays[event.ServerInfo.DeviceId] = event.ServerInfo;
        return false;
    }

    LanManager lan;
    NetClient client{lan};
    QMap<QString, NetServerInfo> displays;
    QByteArrayList received;
    QStringList history;
};

/// A device that speaks ENet as it pleases, from an address of its choice.
struct RawPeer {
    RawPeer(const char* from, const char* to, quint16 port)
    {
        // ENet expects the address in network byte order and the port in host order, hence the
        // swap for one and not the other. Port 0 lets the system choose, so many peers can share
        // one address.
        const ENetAddress local{qToBigEndian(QHostAddress(from).toIPv4Address()), 0};
        const ENetAddress remote{qToBigEndian(QHostAddress(to).toIPv4Address()), port};
        host = enet_host_create(&local, 1, 1, 0, 0);
        // This only begins the handshake. It completes while Service is being called, on this
        // side, and the display's frames run, on the other.
        peer = enet_host_connect(host, &remote, 1, 0);
    }
    ~RawPeer() { enet_host_destroy(host); }

    bool Service()
    {
        // The timeout of 0 makes this return at once, and the loop takes all events that are
        // waiting. It ends on 0 for none and on a negative result for a failure.
        for (ENetEvent event{}; enet_host_service(host, &event, 0) > 0;) {
            // Remembers that a link was once made, as later disconnects do not clear it.
            connected |= event.type == ENET_EVENT_TYPE_CONNECT;
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
        return connected;
    }

    void Send(const QByteArray& bytes)
    {
        // ENet owns the packet once it is queued. The flush sends it now instead of at the next
        // Service.
        enet_peer_send(peer, 0, enet_packet_create(bytes.constData(), size_t(bytes.size()), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host);
    }

    ENetHost* host;
    ENetPeer* peer;
    bool connected = false;
};

/// A class's list as a display receives it, with every kid fully described.
StartClassNetMessage FullClass(int kids)
{
    CastingClassData data{.className = "Explorers 4-6", .classId = QString(28, 'c'), .programName = "Explorers"};
    // The list is optional and has to exist before anything can be added. With no kids, an empty
    // list is sent, not a missing one.
    data.kids.emplace();
    for (int index = 0; index < kids; ++index) {
        const auto kid = std::make_shared<Common::Model::Child>();
        kid->FirstName = "Maximiliana";
        kid->LastName = "Vandenberghe-Okonkwo";
        kid->BirthDate = kid->StartDate = QDateTime::currentDateTimeUtc();
        const QString avatar = "https://storage.example.com/v0/b/avatars/o/" + QString(40, 'a') + ".png?alt=media";
        data.kids->push_back({kid, QString(28, 'k'), true, kid->FirstName, kid->LastName, avatar, "Green"});
    }
    return StartClassNetMessage(StartClassPayload{"Explorers 4-6", "16:00-17:00", "192.168.100.200", data});
}

// Each test process works on two neighbouring ports: displays listen for requests on the first,
// coaches for announcements on the second. Steps of two keep the pairs apart, such as 21000 and
// 21001, then 21002 and 21003.
class LanMessagingTest : public SceneTest {
protected:
    void SetUp() override
    {
        Show<QObject>("EventManager {}");
        // Holding a TCP port claims its number, and the next, among test processes. These lie below the ports that the
        // system hands out by itself.
        while (!claim.listen(QHostAddress::LocalHost, port))
            ASSERT_LT(port += 2, 30'000);
    }

    LanSettings At(const char* address) const
    {
        return {port, quint16(port + 1), QHostAddress(address), Everyone, 60'000};
    }

    /// ENet goes by the real clock.
    bool Eventually(const std::function<bool()>& condition)
    {
        // The condition is checked before the first frame and once more on return, so it runs
        // repeatedly and must bear that. Several callers use this to service their raw peers
        // inside it.
        for (const QDeadlineTimer deadline(20'000); !condition() && !deadline.hasExpired(); QThread::msleep(1))
            Frame();
        return condition();
    }

    // Stays open as long as the fixture, which keeps the claim. TCP and UDP number their ports
    // separately, so it does not block ENet's UDP socket on the same number.
    QTcpServer claim;
    quint16 port = 21'000;
};

TEST_F(LanMessagingTest, FramesHaveTheirWireForm)
{
    EXPECT_EQ(FrameOf(StopCastingNetMessage()).toHex(), "0300000001000000");
    EXPECT_EQ(FrameOf(BroadcastServerInfoNetMessage({"a"})),
              QByteArray(AnnouncementHeader + ToUtf16Le(R"({"deviceId":"a","displayName":null})")));
    EXPECT_EQ(FromUtf16Le(FrameOf(TVClassEventNetMessage({ClassEvent::Cancelled})).mid(8)), R"({"classEvent":1})");
    EXPECT_FALSE(NetMessageBase::Serialize(CelebrateAwardNetMessage()));

    // A request needs no payload, so a stray byte after its header does no harm.
    EXPECT_TRUE(NetMessageBase::DeserializeIntact(QByteArray::fromHex("00000000 02000000 ff")));
    // An unknown type gives no message at all. A known type with a bad payload, as in the loop
    // below, gives a message that is not intact, so callers have to check both.
    EXPECT_FALSE(NetMessageBase::Deserialize(QByteArray::fromHex("ffffffff 01000000")));
    EXPECT_TRUE(Logged("Unhandled net message type -1"));
    for (const char* payload : {"", "null", "[]", "{", R"({"deviceId": {}})"})
        EXPECT_FALSE(NetMessageBase::Deserialize(AnnouncementHeader + ToUtf16Le(payload))->IsIntact()) << payload;
}

TEST_F(LanMessagingTest, ARequestFromAPlainSocketBringsOneAnnouncement)
{
    // On every address, as a real display is, so the request arrives through ENet's own socket.
    Display display(At(""), "a");
    QUdpSocket plain;
    ASSERT_TRUE(plain.bind(QHostAddress::AnyIPv4, port + 1));
    plain.writeDatagram(DiscoveryRequest, Everyone, port);
    ASSERT_TRUE(Eventually([&] { return plain.hasPendingDatagrams(); }));
    EXPECT_EQ(plain.receiveDatagram().data(),
              QByteArray(AnnouncementHeader + ToUtf16Le(R"({"deviceId":"a","displayName":"Hall a"})")));
    // Ten more frames give a second announcement time to arrive. Without them the next check could
    // pass too early.
    Frame(10);
    EXPECT_FALSE(plain.hasPendingDatagrams());
}

TEST_F(LanMessagingTest, ACoachFindsTwoDisplaysAndExchangesEveryMessageWithOne)
{
    // The same ports can be used three times because each participant binds its own loopback
    // address.
    Display a(At("127.0.0.2"), "a"), b(At("127.0.0.3"), "b");
    Coach coach(At("127.0.0.4"));
    coach.client.RequestServerInfo();
    ASSERT_TRUE(Eventually([&] { return coach.displays.size() == 2; }));
    coach.client.StopDiscovery();
    coach.client.ConnectToServer(coach.displays["b"]);
    ASSERT_TRUE(Eventually([&] { return coach.client.Connected(); }));
    Frame(10);
    // Both displays also received the requests of the discovery. Clearing them after some idle
    // frames leaves only what comes over the link to be compared.
    a.received.clear();
    b.received.clear();

    const auto kid = std::make_shared<Common::Model::Child>();
    kid->FirstName = "Zoë";
    kid->BirthDate = kid->StartDate = StartTime();
    // 100,000 characters take 200,000 bytes in UTF-16, far beyond the 65,535 of a UDP datagram, so
    // this message must be split up and put together again.
    std::vector<NetMessagePtr> messages{
        std::make_shared<StartClassNetMessage>(
            StartClassPayload{QString(100'000, 'x'), {}, {}, CastingClassData{.kids = {{{kid, "zoe", true}}}}}),
        std::make_shared<ClassNameNetMessage>(ClassNamePayload{{{{"Today", {"Sprouts", "Explorers"}}}}}),
    };
    // Relies on the types being numbered without gaps from 0 to UpdateCurrentAward. A type added
    // after that one is not covered until the end of the loop moves.
    for (int type = 0; type <= int(NetMessageType::UpdateCurrentAward); ++type)
        messages.push_back(NetMessageUtils::CreateMessage(NetMessageType(type)));
    QByteArrayList frames;
    for (const NetMessagePtr& message : messages) {
        frames << FrameOf(*message);
        coach.client.SendMessageToServer(*message, true);
    }
    ASSERT_TRUE(Eventually([&] { return b.received.size() == frames.size(); }));
    for (const NetMessagePtr& message : messages)
        b.server.SendMessageToClient(*message, coach.client.LocalIP(), true);
    ASSERT_TRUE(Eventually([&] { return coach.received.size() == frames.size(); }));
    // The lists are compared as a whole, so order counts as well as content, in both directions.
    EXPECT_TRUE(b.received == frames && coach.received == frames);
    EXPECT_TRUE(a.received.isEmpty());
}

TEST_F(LanMessagingTest, TheCoachReconnectsAfterARestartAndAfterAPause)
{
    // A second display within reach, which the coach must pass over because its id is not the
    // target.
    Display other(At("127.0.0.9"), "other");
    std::optional<Display> display(std::in_place, At("127.0.0.2"), "a");
    Coach coach(At("127.0.0.4"), "a");
    const auto reaches = [&](int entries) { return Eventually([&] { return coach.history.size() == entries; }); };
    ASSERT_TRUE(reaches(1));
    display.reset();
    ASSERT_TRUE(reaches(2));
    // The display returns with its old id at a new address, so the coach can only find it again by
    // id.
    display.emplace(At("127.0.0.3"), "a");
    ASSERT_TRUE(reaches(3));

    // The pause ends the link without a "-" in history, and the link made on resuming adds the
    // fourth entry. A request made in between is refused and logged.
    coach.client.OnPause(true);
    coach.client.RequestServerInfo();
    EXPECT_TRUE(Logged("Cannot request server info while paused"));
    coach.client.OnPause(false);
    ASSERT_TRUE(reaches(4));
    EXPECT_EQ(coach.history.join(' '), "+127.0.0.2 - +127.0.0.3 +127.0.0.3");
    EXPECT_TRUE(coach.displays.isEmpty());
}

TEST_F(LanMessagingTest, ASilentDisplayCountsAsLost)
{
    LanSettings impatient = At("127.0.0.4");
    impatient.timeoutMilliseconds = 100;
    Coach coach(impatient);
    // Nobody listens at this address, so the attempt has to run into the short timeout. It is
    // reported as a loss although no link ever existed.
    coach.client.ConnectToServer({"a", "Hall", QHostAddress("127.0.0.2")});
    EXPECT_TRUE(Eventually([&] { return coach.history == QStringList{"-"}; }));
}

TEST_F(LanMessagingTest, BrokenDatagramsReachNobody)
{
    Display display(At("127.0.0.2"), "a");
    Coach coach(At("127.0.0.4"));
    coach.client.RequestServerInfo();

    QByteArrayList junk{AnnouncementHeader + ToUtf16Le("null"), QByteArray(60'000, '\1')};
    const QByteArray whole = FrameOf(BroadcastServerInfoNetMessage({"fake"}));
    // The fixed seed gives the same junk in every run, so a failure can be repeated.
    QRandomGenerator random(1);
    // Covers each proper beginning of a valid announcement, from nothing up to one byte short,
    // plus random bytes of nine times that length.
    for (int size = 0; size < whole.size(); ++size) {
        junk << whole.left(size) << QByteArray(size * 9, 0);
        std::ranges::generate(junk.last(), [&] { return char(random.generate()); });
    }
    QUdpSocket plain;
    for (const QByteArray& datagram : junk) {
        // Each piece goes out three ways: bare to the display, behind the header that marks
        // messages without a link, and as a broadcast to the port where the coach listens.
        plain.writeDatagram(datagram, QHostAddress("127.0.0.2"), port);
        plain.writeDatagram(LanManager::ConnectionlessHeader() + datagram, QHostAddress("127.0.0.2"), port);
        plain.writeDatagram(datagram, Everyone, port + 1);
        Frame();
    }

    // Forgetting the display and seeing it announced again shows that both sides still work after
    // the junk. The size of 1 then shows that no "fake" device got in.
    coach.displays.remove("a");
    ASSERT_TRUE(Eventually([&] { return coach.displays.contains("a"); }));
    EXPECT_EQ(coach.displays.size(), 1);
    // The two are equal only if everything the display received was a request for server
    // information.
    EXPECT_EQ(display.received.count(FrameOf(RequestServerInfoNetMessage())), display.received.size());
    coach.client.ConnectToServer(coach.displays["a"]);
    EXPECT_TRUE(Eventually([&] { return coach.client.Connected(); }));
}

TEST_F(LanMessagingTest, WithoutALinkOnlyTheRequestForServerInformationIsTaken)
{
    Display display(At("127.0.0.2"), "a");
    const QByteArrayList forged{FrameOf(StartClassNetMessage()), FrameOf(StopCastingNetMessage()),
                                FrameOf(TVClassEventNetMessage({ClassEvent::Finished})),
                                FrameOf(CheckInChildNetMessage())};
    QUdpSocket plain;
    for (const QByteArray& frame : forged)
        plain.writeDatagram(LanManager::ConnectionlessHeader() + frame, QHostAddress("127.0.0.2"), port);
    // The genuine request is sent last, so its arrival tells the test that the forged frames
    // before it have had their turn.
    plain.writeDatagram(DiscoveryRequest, QHostAddress("127.0.0.2"), port);

    ASSERT_TRUE(Eventually([&] { return !display.received.isEmpty(); }));
    Frame(10);
    EXPECT_EQ(display.received, QByteArrayList{FrameOf(RequestServerInfoNetMessage())});
    EXPECT_TRUE(Logged("Ignored a message of type 2 that came without a link"));
    EXPECT_TRUE(Logged("Ignored a message of type 3 that came without a link"));
}

TEST_F(LanMessagingTest, OneAddressTakesOnlyAFewOfTheSlotsAndTheCoachStillGetsIn)
{
    Display display(At("127.0.0.2"), "a");
    std::vector<std::unique_ptr<RawPeer>> flood;
    // Each peer has its own ENet host and so its own port, which makes 40 separate devices of one
    // address.
    for (int index = 0; index < 40; ++index)
        flood.push_back(std::make_unique<RawPeer>("127.0.0.5", "127.0.0.2", port));
    // Counting also services each peer, without which no handshake would progress. This is why
    // linked() is part of the later wait for the coach too, where it keeps the existing links
    // alive.
    const auto linked = [&] { return std::ranges::count_if(flood, [](auto& peer) { return peer->Service(); }); };
    ASSERT_TRUE(Eventually([&] { return linked() == LanManager::MaxLinksPerAddress; }));

    Coach coach(At("127.0.0.4"));
    coach.client.ConnectToServer({"a", "Hall a", QHostAddress("127.0.0.2")});
    ASSERT_TRUE(Eventually([&] { return linked() && coach.client.Connected(); }));
    EXPECT_EQ(linked(), LanManager::MaxLinksPerAddress);
}

TEST_F(LanMessagingTest, AFrameLargerThanAnyRealMessageIsRefusedBeforeItIsGathered)
{
    const QByteArray largestReal = FrameOf(FullClass(60));
    // Leaves a wide margin: even a class of 60 with full details stays under a quarter of the
    // limit.
    EXPECT_LT(largestReal.size(), LanManager::MaxMessageBytes / 4);

    Display display(At("127.0.0.2"), "a");
    RawPeer peer("127.0.0.6", "127.0.0.2", port);
    ASSERT_TRUE(Eventually([&] { return peer.Service(); }));
    peer.Send(largestReal);
    ASSERT_TRUE(Eventually([&] { return peer.Service() && display.received.size() == 1; }));
    EXPECT_EQ(display.received.first(), largestReal);

    ClassNamePayload names{OrderedMap<QStringList>()};
    // Adds names until the frame just passes the limit, by about 2,000 bytes each, as 1,000
    // characters take two bytes apiece. The current size in the key keeps the keys different, so
    // each round really adds one.
    while (FrameOf(ClassNameNetMessage(names)).size() <= qsizetype(LanManager::MaxMessageBytes))
        names.classNames->Set(QString("class %1").arg(names.classNames->Size()), {QString(1000, 'n')});
    peer.Send(FrameOf(ClassNameNetMessage(names)));
    // A message that must not arrive cannot be waited for, so both sides get 200 rounds of at
    // least a millisecond, in which it could have come.
    for (int round = 0; round < 200; ++round, QThread::msleep(1)) {
        peer.Service();
        Frame();
    }
    EXPECT_EQ(display.received.size(), 1);
}

TEST_F(LanMessagingTest, ALargeFrameIsReadWhileTheMainThreadGoesOn)
{
    // As many small keys as fit: the dearest frame to read.
    ClassNamePayload names{OrderedMap<QStringList>()};
    for (int index = 0; index < 12'000; ++index)
        names.classNames->Set(QString::number(index), {"a"});
    const QByteArray frame = FrameOf(ClassNameNetMessage(names));
    // A larger frame would be refused and never read, and the test would measure nothing.
    ASSERT_LT(frame.size(), qsizetype(LanManager::MaxMessageBytes));
    // The read's cost in processor time of the thread that does it, to which other processes on a busy machine add
    // nothing. A turn of the main loop below is what the user waits for, so it stays on the wall clock: a read on the
    // main thread would make one turn last at least the whole read.
    const qint64 readingStart = ThreadCpuNanoseconds();
    ASSERT_TRUE(NetMessageBase::DeserializeIntact(frame));
    const qint64 readingTime = ThreadCpuNanoseconds() - readingStart;

    // A bare server is used because Display's handler would serialize the large message again on
    // the main thread, and that time would count as part of a turn.
    LanManager lan(At("127.0.0.2"));
    NetServer server(lan, "a");
    std::vector<NetMessagePtr> received;
    server.Init("Hall", [&](const NetMessagePtr& message) { received.push_back(message); });
    RawPeer peer("127.0.0.6", "127.0.0.2", port);
    ASSERT_TRUE(Eventually([&] { return peer.Service(); }));
    peer.Send(frame);
    // The small message comes second and is quick to read, yet must not overtake the large one, as
    // the checks on front and back show.
    peer.Send(FrameOf(StopCastingNetMessage()));
    // The main thread's own loop, which unlike a test's frame does not wait for the workers.
    QElapsedTimer clock;
    clock.start();
    qint64 longestTurn = 0;
    // Measures each turn from the end of the previous one, so nothing in between is missed. It
    // stops at both messages or after 20 seconds.
    for (qint64 last = 0; received.size() < 2 && clock.elapsed() < 20'000;) {
        peer.Service();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longestTurn = std::max(longestTurn, clock.nsecsElapsed() - last);
        last = clock.nsecsElapsed();
    }
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received.front()->Type(), NetMessageType::ClassInfo);
    EXPECT_EQ(received.back()->Type(), NetMessageType::StopCasting);
    EXPECT_LT(longestTurn, readingTime / 2) << longestTurn << " " << readingTime;
}

} // namespace
} // namespace Velmora::Testing
