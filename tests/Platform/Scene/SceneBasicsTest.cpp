/*
 * Drives components, templates and tweens through a real scene and checks the order in which
 * things happen. A small component type writes its lifecycle hooks to one static list, which the
 * fixture empties before a test body runs, and the lifecycle tests compare that list with the full
 * sequence they expect. The tween tests move the clock by fixed amounts and read the item's
 * properties between steps.
 */
#include "Platform/Async/Waits.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"
#include "Support/SceneTest.h"

namespace Velmora::Testing {

// The trace is static because it has to outlive the instance: the tests read it after the
// component has been destroyed.
class Probe : public Component {
    Q_OBJECT
    TEMPLATE_SETTING(int, step, 1)
    VIEW_STATE(QString, label, "Remove")

public:
    static inline QStringList trace;

    Q_INVOKABLE Velmora::Task<> Remove()
    {
        // With step set to 5 by the template, the bound label turns from "Remove" to "5" just
        // before the item goes.
        m_label = QString::number(m_step);
        Destroy(this);
        // The coroutine is suspended here when its own component is destroyed. The test expects no
        // "resumed" in the trace, so the rest of the body must not run afterwards.
        co_await NextFrame();
        trace << "resumed";
    }

protected:
    void OnCreated() override { trace << "created"; }
    void OnStarted() override { trace << "started"; }
    void OnEnabled() override { trace << "enabled"; }
    void OnDisabled() override { trace << "disabled"; }
    void OnDestroyed() override { trace << "destroyed"; }
};

namespace {

using testing::ElementsAre;

class SceneBasicsTest : public SceneTest {
protected:
    SceneBasicsTest()
    {
        // The fixture is constructed anew for each test, but the static local registers the QML
        // type once per process.
        [[maybe_unused]] static const int registered = qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        Probe::trace.clear();
    }

    void TearDown() override { CloseStage(); }
};

TEST_F(SceneBasicsTest, HooksFollowEffectiveVisibility)
{
    // Under a hidden parent the component is created but neither enabled nor started; both wait
    // until it is effectively visible.
    QQuickItem* parent = Show("import Probes; Item { visible: false; Probe {} }");
    EXPECT_THAT(Probe::trace, ElementsAre("created"));
    parent->setVisible(true);
    Frame();
    parent->setVisible(false);
    // Hiding and showing without a frame in between still yields a "disabled" and an "enabled",
    // while "started" is not repeated.
    parent->setVisible(true);
    Frame();
    Destroy(parent);
    EXPECT_THAT(Probe::trace,
                ElementsAre("created", "enabled", "started", "disabled", "enabled", "disabled", "destroyed"));
}

TEST_F(SceneBasicsTest, ItemDestroysItselfFromItsOwnTapHandler)
{
    // QPointer turns null when its object is deleted, so the check below proves a real deletion
    // and not just a hidden item.
    const QPointer probe = Show<Probe>(R"(import Probes; Probe {
        id: probe; width: parent.width; height: 100; step: 5
        MouseArea { anchors.fill: parent; Accessible.name: probe.label; onClicked: probe.Remove() }
    })");
    Tap("Remove");
    Frame(2);
    EXPECT_FALSE(probe);
    EXPECT_THAT(Probe::trace, ElementsAre("created", "enabled", "started", "disabled", "destroyed"));
}

TEST_F(SceneBasicsTest, FaultyTemplatesThrow)
{
    EXPECT_THROW(Instantiate("Common/Prefabs/Screens/Nowhere", Stage().Root()), std::runtime_error);
    EXPECT_THROW(Show<Probe>("Item {}"), std::runtime_error);
    EXPECT_THROW(Show("Item { required property int unset }"), std::runtime_error);
    // A template that fails partway must not leave a half-built item under the root.
    EXPECT_TRUE(Stage().Root()->childItems().isEmpty());
}

TEST_F(SceneBasicsTest, SequencePlaysItsPartsInTurn)
{
    QQuickItem* item = Show("Item {}");
    QStringList calls;
    // The parts add up to 2 seconds: move and fade together take 1, the gap 0.5 and the way back
    // 0.5. Pausing after 0.5 leaves 1.5, which fits the 1.6 allowed below.
    const Tween sequence
        = Tweens::Sequence(item)
              .Append(Tweens::MoveX(item, 100, 1).SetEase(QEasingCurve::Linear).OnComplete([&] { calls << "moved"; }))
              .Join(Tweens::Fade(item, 1, 1).From(0))
              .AppendInterval(0.5)
              .Append(Tweens::MoveX(item, 0, 0.5).OnStart([&] { calls << QString::number(item->x()); }))
              .OnComplete([&] { calls << "done"; });
    // From(0) takes effect as soon as the sequence is built, before any time has passed.
    EXPECT_EQ(item->opacity(), 0);
    Advance(0.5);
    EXPECT_NEAR(item->x(), 50, 2);
    sequence.Pause();
    Advance(3);
    EXPECT_NEAR(item->x(), 50, 2);
    sequence.Play();
    Await(sequence.Finished(), 1.6);
    EXPECT_EQ(item->x(), 0);
    // The "100" shows that OnStart runs when its own part begins, not when the sequence does.
    EXPECT_THAT(calls, ElementsAre("moved", "100", "done"));
}

TEST_F(SceneBasicsTest, TweenEndsSilentlyWhenKilledOrOrphaned)
{
    // The unary plus turns the lambdas into plain function pointers, so that they share one type
    // with &Destroy.
    for (const auto end : {+[](QObject* item) { Tweens::Kill(item); }, &Destroy, +[](QObject* item) { delete item; }}) {
        QQuickItem* item = Show("Item {}");
        const Tween tween = Tweens::Scale(item, 2, 0.2).SetLoops(3, Tween::Loop::Yoyo).OnComplete([] { FAIL(); });
        const Task<> finished = tween.Finished();
        // At 0.2 seconds a loop, yoyo reaches 2 and is back at 1 after 0.4, with the third loop
        // still to run.
        Advance(0.4);
        EXPECT_NEAR(item->scale(), 1, 0.05);
        end(item);
        Advance(1);
        // Whoever awaits the tween is released even though OnComplete must not run.
        EXPECT_TRUE(finished.HasSucceeded());
    }
}

} // namespace
} // namespace Velmora::Testing

#include "SceneBasicsTest.moc"
