/*
 * Plays a person at the app's window: it finds items by what they show, sends them touches, clicks
 * and keys through Qt's window system interface, and checks and pictures what comes of it.
 * Searches rest on one walk over the visible items, whose order also tells what lies over what.
 * The stage is made on first use and stays until it is closed. Input is delivered and followed by
 * a frame before the method returns, so the app has reacted when the next step looks at it.
 */
#include "Support/SceneTest.h"

#include "Platform/Async/Clock.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Accessibility.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocumentFragment>

// What Qt's own test library uses to hand events to a window as the system would, here with our timestamps.
#include <qpa/qwindowsysteminterface.h>
// Where a platform keeps whether a screen reader listens.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace Velmora::Testing {
namespace {

using System = QWindowSystemInterface;
using AtOnce = QWindowSystemInterface::SynchronousDelivery;

// Gives milliseconds, as Qt's input events count them, from the app's clock and not the system's:
// a clock at 0.25 seconds gives 1,000,250. Qt tells double taps and flings by these stamps, so
// they have to move with the time that the test controls.
ulong Timestamp()
{
    static constexpr double Origin = 1000;
    return static_cast<ulong>((Origin + Clock::RealTime()) * 1000);
}

// Lists a parent before its children and siblings by rising z, so that an item further on in the
// list lies over an earlier one. IsCovered reads the list backwards for that reason, and FindAll
// relies on descendants coming right after their ancestor.
void CollectVisible(QQuickItem* item, QList<QQuickItem*>& items)
{
    // Leaves out the whole subtree, since children of a hidden or fully transparent item are not
    // seen either.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    items.append(item);
    QList<QQuickItem*> children = item->childItems();
    // The sort has to be stable: siblings of equal z are painted in the order in which the parent
    // holds them.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        CollectVisible(child, items);
}

QVariant AccessibleProperty(const QQuickItem* item, const char* name)
{
    // An item without accessible properties gives an invalid value, which reads as an empty text,
    // as 0 or as false, so callers need no check of their own.
    const QObject* accessible = AccessibleOf(item);
    return accessible ? accessible->property(name) : QVariant();
}

/// The marks that keep a name's direction to itself: drawn as nothing, and no part of what a reader hears.
constexpr char16_t IsolateMarks[] = {0x2066, 0x2067, 0x2068, 0x2069};

bool HasIsolateMark(const QString& text)
{
    return std::ranges::any_of(IsolateMarks, [&](char16_t mark) { return text.contains(QChar(mark)); });
}

/// As a person sees it on the screen.
QString AsSeen(QString text)
{
    for (const char16_t mark : IsolateMarks)
        text.remove(QChar(mark));
    return text;
}

/// As the accessibility bus gets it, marks and all.
QString AccessibleName(QQuickItem* item)
{
    return AccessibleProperty(item, "name").toString();
}

/// What keeps a control from serving a finger, a keyboard or a screen reader.
QStringList AccessibilityFaults(QQuickItem* control)
{
    constexpr qreal SmallestTarget = 48;
    QStringList faults;
    // Once accessibility is on, Qt withholds the name of a field that hides its text; its description serves.
    const bool hidesText = control->property("echoMode").toInt() != 0;
    if (AccessibleName(control).isEmpty()
        && !(hidesText && !AccessibleProperty(control, "description").toString().isEmpty()))
        faults << "has no accessible name";
    // NoRole is 0, so an item without any accessible properties is reported here too.
    if (AccessibleProperty(control, "role").toInt() == QAccessible::NoRole)
        faults << "has no accessible role";
    // Rounded first, since layouts give fractions: a side of 47.6 passes as 48, one of 47.4 does
    // not.
    if (qRound(control->width()) < SmallestTarget || qRound(control->height()) < SmallestTarget)
        faults << Format("measures only {0}x{1}", control->width(), control->height());
    if (!control->activeFocusOnTab())
        faults << "cannot be reached by keyboard";
    return faults;
}

bool IsControl(const QQuickItem* item)
{
    // Compared by class name, which also matches the types derived from these, such as a check box
    // or a styled button.
    const auto kinds = {"QQuickAbstractButton", "QQuickSlider", "QQuickTextInput", "QQuickTextEdit"};
    return std::ranges::any_of(kinds, [item](const char* kind) { return item->inherits(kind); });
}

/// What a screen reader must hear of a control: how it is drawn, read from the properties that it draws itself from,
/// or what the interface that Qt's bridge serves for it says.
struct Hearing {
    /// A switch, a check box or a radio button.
    bool onOff = false;
    bool checked = false;
    bool selectable = false;
    bool selected = false;
    bool enabled = true;

    static Hearing Drawn(const QQuickItem* control)
    {
        // The kit's tap areas name their kind, also those that their owner turns on and off.
        const QVariant kind = control->property("accessibleRole");
        Hearing drawn;
        // A named kind decides alone; only a control without one is judged by whether it is
        // checkable.
        drawn.onOff
            = kind.isValid() ? IsOnOff(kind.value<QAccessible::Role>()) : control->property("checkable").toBool();
        // Checked and selected count only for a control that can be so, which keeps a stray
        // property of another kind of control from looking like a state.
        drawn.checked = drawn.onOff && control->property("checked").toBool();
        drawn.selectable = control->inherits("QQuickTabButton") || control->property("selectable").toBool();
        drawn.selected = drawn.selectable && control->property("selected").toBool();
        drawn.enabled = control->isEnabled();
        return drawn;
    }

    static Hearing Heard(QQuickItem* control)
    {
        // Without an interface the defaults stand: available, not selected, and neither on nor
        // off. A drawn check box then differs from what is heard.
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control);
        if (!heard)
            return {};
        const QAccessible::State state = heard->state();
        return {.onOff = IsOnOff(heard->role()),
                .checked = state.checked != 0,
                .selectable = state.selectable != 0,
                .selected = state.selected != 0,
                .enabled = state.disabled == 0};
    }

    static bool IsOnOff(QAccessible::Role role)
    {
        return role == QAccessible::CheckBox || role == QAccessible::RadioButton;
    }
};

/// Where a heard control differs from the drawn one.
QStringList HearingFaults(const Hearing& drawn, const Hearing& heard)
{
    QStringList faults;
    const auto onOrOff = [](bool on) { return on ? "on" : "off"; };
    // A difference in kind is reported alone, since on and off have no meaning for the side that
    // is neither. A box drawn checked but heard as a plain button gives one fault, not two.
    if (drawn.onOff != heard.onOff)
        faults << (drawn.onOff ? "is drawn on or off but heard as neither"
                               : "is heard as on or off but drawn as neither");
    else if (drawn.onOff && drawn.checked != heard.checked)
        faults << Format("is drawn {0} but heard {1}", onOrOff(drawn.checked), onOrOff(heard.checked));
    if (drawn.selectable && drawn.selected != heard.selected)
        faults << (drawn.selected ? "is drawn selected but not heard so" : "is heard as selected but not drawn so");
    if (drawn.enabled != heard.enabled)
        faults << (drawn.enabled ? "is heard as unavailable but drawn available"
                                 : "is drawn greyed but heard as available");
    return faults;
}

QString TextOf(QQuickItem* item)
{
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
        return {};
    const QString text = item->property("text").toString();
    // Only a text that may hold markup goes through the HTML reader, so that "<b>Hi</b>" is found
    // as "Hi". A plain text, or an item without a format, keeps its characters as they are, angle
    // brackets included.
    const QVariant format = item->property("textFormat");
    return AsSeen(format.isValid() && format.toInt() != Qt::PlainText
                      ? QTextDocumentFragment::fromHtml(text).toPlainText()
                      : text);
}

bool IsInView(const QQuickItem* item, QPointF scenePosition)
{
    // The position has to lie within the item itself, within each ancestor that clips, and within
    // the topmost one. An ancestor that does not clip is passed over, because its children may be
    // drawn and pressed outside its bounds.
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
        const bool confines = above == item || above->clip() || !above->parentItem();
        if (confines && !above->contains(above->mapFromScene(scenePosition)))
            return false;
    }
    return true;
}

/// Whether a press on the item's centre would go to a control that has nothing to do with it.
bool IsCovered(QQuickItem* item, const QList<QQuickItem*>& paintOrder)
{
    const QPointF centre = SceneTest::CentreOf(item);
    // Walks from the topmost item down and stops at the item itself, since what is painted before
    // it cannot cover it. The item must therefore be in the list.
    for (auto above = paintOrder.rbegin(); above != paintOrder.rend() && *above != item; ++above) {
        const QQuickItem* other = *above;
        // Texts and flickables accept the left button as well, but a label or a scrolling area
        // above the item is not counted as taking its press.
        const bool takesPresses = other->isEnabled() && (other->acceptedMouseButtons() & Qt::LeftButton)
                                  && !other->inherits("QQuickText") && !other->inherits("QQuickFlickable");
        // A tap area often lies beside the label that it serves, under a shared parent, and must
        // not count as its cover.
        const bool isOwnTapArea = item->isAncestorOf(other) || other->parentItem()->isAncestorOf(item);
        // Something at least half the window in both directions counts as a layer, such as the
        // shade behind a dialog, and covers even an item that it shares a parent with. In a window
        // of 400 by 800 that begins at 200 by 400.
        const bool isLayer
            = other->width() >= item->window()->width() / 2 && other->height() >= item->window()->height() / 2;
        if (takesPresses && !item->isAncestorOf(other) && (isLayer || !isOwnTapArea) && IsInView(other, centre))
            return true;
    }
    return false;
}

} // namespace

App::Application& SceneTest::Stage()
{
    if (!m_app) {
        QSize size = App::Application::PhoneSize;
        // Unset, zero or no number leaves the phone's width.
        if (const int width = qEnvironmentVariableIntValue("VELMORA_TEST_WIDTH"))
            size.setWidth(width);
        m_app = std::make_unique<App::Application>(size);
        m_app->Window()->show();
        m_app->Window()->requestActivate();
        // Waits until the window is on the screen, since Qt draws none that is not exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_app->Window()));
        ProcessEvents();
    }
    return *m_app;
}

void SceneTest::CloseStage()
{
    // Items found earlier are gone after this, and the next use of Stage() makes a new window.
    m_app.reset();
}

void SceneTest::FinishFrame()
{
    // Layouts settle when the window prepares a picture, which must not depend on how fast the test runs.
    if (m_app) {
        // Sent and not posted, so that the layouts have settled on return. A test without a stage,
        // or one that has closed it, gets none here.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(m_app->Window(), &request);
    }
}

QQmlComponent* SceneTest::Compile(const QString& qml)
{
    // The engine is the parent and frees the component with the stage. A mistake in the QML does
    // not fail here; the component carries its errors to the caller.
    auto* component = new QQmlComponent(Stage().Engine(), Stage().Engine());
    // The imports share the first line with the given text, so that line numbers in QML errors
    // match that text.
    component->setData("import QtQuick; import QtQuick.Layouts; import Velmora.App; " + qml.toUtf8(),
                       QUrl("qrc:/test/Inline.qml"));
    return component;
}

QList<QQuickItem*> SceneTest::VisibleItems()
{
    QList<QQuickItem*> items;
    CollectVisible(Stage().Root(), items);
    return items;
}

QStringList SceneTest::VisibleTexts()
{
    QStringList texts;
    // Takes both what is drawn and what is read aloud, so an icon without a label can be found by
    // its accessible name. A button whose name equals its label would appear twice, hence the
    // removal of duplicates below.
    for (QQuickItem* item : VisibleItems())
        texts << TextOf(item) << AccessibleName(item);
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

QList<QQuickItem*> SceneTest::FindAll(const QString& name)
{
    const QList<QQuickItem*> visible = VisibleItems();
    using Naming = QString (*)(QQuickItem*);
    // The first way of naming that finds anything wins: accessible names, then object names, then
    // drawn texts. The whole name has to match, unlike in Shows, where a part is enough.
    for (const Naming nameOf :
         {Naming(&AccessibleName), +[](QQuickItem* item) { return item->objectName(); }, &TextOf}) {
        QList<QQuickItem*> found;
        for (QQuickItem* item : visible) {
            // A control's own label is not a second match.
            if (nameOf(item) == name && (found.isEmpty() || !found.last()->isAncestorOf(item)))
                found.append(item);
        }
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QQuickItem* SceneTest::Find(const QString& name)
{
    QList<QQuickItem*> found = FindAll(name);
    const QList<QQuickItem*> visible = VisibleItems();
    // Each stable partition keeps the order of the one before within its halves, so the last
    // weighs most: uncovered items come first, among them buttons, and among the rest those that
    // are not mere text. An uncovered label therefore beats a covered button. Without a match the
    // result is null.
    std::ranges::stable_partition(found, [](QQuickItem* item) { return !item->inherits("QQuickText"); });
    std::ranges::stable_partition(found, [](QQuickItem* item) { return item->inherits("QQuickAbstractButton"); });
    std::ranges::stable_partition(found, [&](QQuickItem* item) { return !IsCovered(item, visible); });
    return found.value(0);
}

bool SceneTest::Shows(const QString& fragment)
{
    return !VisibleTexts().filter(fragment).isEmpty();
}

bool SceneTest::IsChecked(const QString& name)
{
    const QQuickItem* item = Find(name);
    // A missing item counts as unchecked, so a test that expects false should know that the item
    // is there.
    return item && (AccessibleProperty(item, "checked").toBool() || item->property("checked").toBool());
}

testing::AssertionResult SceneTest::Sees(const QString& fragment, double seconds)
{
    if (RunUntil([&] { return Shows(fragment); }, seconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fragment << " is not among: " << VisibleTexts().join(" | ");
}

testing::AssertionResult SceneTest::SeesNo(const QString& fragment, double seconds)
{
    if (RunUntil([&] { return !Shows(fragment); }, seconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fragment << " is still among: " << VisibleTexts().join(" | ");
}

QQuickItem* SceneTest::FindTappable(const QString& name)
{
    QQuickItem* item = Find(name);
    if (!item || !item->isEnabled())
        return nullptr;
    // Only an item whose centre can be pressed now is returned. Otherwise it is scrolled towards
    // the middle and null is returned, so that the caller asks again after a frame, when the view
    // has followed.
    if (IsInView(item, CentreOf(item)) && !IsCovered(item, VisibleItems()))
        return item;
    ScrollTo(item);
    return nullptr;
}

void SceneTest::Tap(const QString& name)
{
    QQuickItem* item = nullptr;
    std::optional<QPointF> lastCentre;
    const auto isAtRest = [&] {
        item = FindTappable(name);
        const auto centre = item ? std::optional(CentreOf(item)) : std::nullopt;
        // Holds once two checks in a row find the same centre, so an item that still slides in is
        // not tapped where it no longer is. With centres at 100, 80 and 80 the third check
        // succeeds. A missing item gives two equal empty centres, which the last condition
        // rejects.
        return std::exchange(lastCentre, centre) == centre && item;
    };
    if (!RunUntil(isAtRest)) {
        const QString reason = !Find(name) ? "missing" : !Find(name)->isEnabled() ? "disabled" : "covered or moving";
        throw std::runtime_error(
            Format("Cannot tap {0}: it is {1}. Visible: {2}", name, reason, VisibleTexts().join(" | ")).toStdString());
    }
    Tap(item);
}

void SceneTest::Tap(QQuickItem* item)
{
    if (!item)
        throw std::runtime_error("There is no item to tap");
    TapAt(CentreOf(item));
}

void SceneTest::TapAt(QPointF position, Pointer pointer)
{
    Press(position, pointer);
    Release();
}

void SceneTest::ScrollTo(QQuickItem* item)
{
    // Goes outwards through all enclosing flickables, because a list may itself lie in a page that
    // scrolls. The centre is mapped anew for each, after the inner one has moved.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // The distance from the middle of the view is what the content has to move by. In a view
        // 600 high, an item centred at 900 asks for 600 more; with content 1000 high, the clamp
        // stops it at 400. Content that fits its view is not moved.
        const QPointF offset = view->mapFromScene(CentreOf(item)) - view->boundingRect().center();
        const auto scroll = [view](const char* position, const char* extent, qreal size, qreal by) {
            if (const qreal range = view->property(extent).toReal() - size; range > 0)
                view->setProperty(position, std::clamp(view->property(position).toReal() + by, 0.0, range));
        };
        scroll("contentX", "contentWidth", view->width(), offset.x());
        scroll("contentY", "contentHeight", view->height(), offset.y());
    }
}

void SceneTest::SendPointer(QEventPoint::State state)
{
    const QPointF global = Window()->mapToGlobal(m_pointerPosition);
    if (m_pointer == Pointer::Touch) {
        // One device and one point id serve for the whole run, so that Qt takes a press, its moves
        // and its release for the same finger.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        System::TouchPoint point;
        point.id = 1;
        point.state = state;
        point.area = QRectF(global - QPointF(1, 1), QSizeF(2, 2));
        System::handleTouchEvent<AtOnce>(Window(), Timestamp(), screen, {point});
        return;
    }
    // A mouse event names the buttons held after it and the button that caused it: a release
    // leaves none held, and a move is caused by none but still holds the left one, which makes it
    // a drag.
    const QEvent::Type type = state == QEventPoint::Pressed    ? QEvent::MouseButtonPress
                              : state == QEventPoint::Released ? QEvent::MouseButtonRelease
                                                               : QEvent::MouseMove;
    System::handleMouseEvent<AtOnce>(Window(), Timestamp(), m_pointerPosition, global,
                                     state == QEventPoint::Released ? Qt::NoButton : Qt::LeftButton,
                                     state == QEventPoint::Updated ? Qt::NoButton : Qt::LeftButton, type);
}

void SceneTest::Press(QPointF position, Pointer pointer)
{
    // The pointer and its position are kept for MoveTo and Release, which take no pointer of their
    // own and so have to follow a press.
    m_pointer = pointer;
    m_pointerPosition = position;
    m_pointerDown = true;
    SendPointer(QEventPoint::Pressed);
    Frame();
}

void SceneTest::MoveTo(QPointF position, double seconds)
{
    // At least one step, so that even a move in no time arrives.
    const int steps = std::max(1, static_cast<int>(seconds / FrameSeconds));
    const QPointF from = m_pointerPosition;
    for (int step = 1; step <= steps; ++step) {
        // Reckoned from the start and not from the last step, so that no rounding adds up: four
        // steps from 0 to 100 go to 25, 50, 75 and 100.
        m_pointerPosition = from + (position - from) * step / steps;
        SendPointer(QEventPoint::Updated);
        Frame();
    }
}

void SceneTest::Release()
{
    m_pointerDown = false;
    SendPointer(QEventPoint::Released);
    Frame();
}

void SceneTest::Drag(QPointF from, QPointF to, Pointer pointer, bool fling)
{
    Press(from, pointer);
    // A fling is quick and is let go while it moves. A plain drag is slower and rests before the
    // release, so that a view does not glide on from the speed of the last moves.
    MoveTo(to, fling ? 0.1 : 0.3);
    if (!fling)
        Advance(0.2);
    Release();
}

void SceneTest::Wheel(QPointF position, double notches)
{
    // Qt counts 120 to a notch: one notch gives 120, half a notch back gives -60.
    const QPoint angle(0, static_cast<int>(notches * int{QWheelEvent::DefaultDeltasPerStep}));
    System::handleWheelEvent(Window(), Timestamp(), position, Window()->mapToGlobal(position), {}, angle);
    // The wheel event above is queued, unlike the touches and clicks, and has to be flushed before
    // the frame.
    System::flushWindowSystemEvents();
    Frame();
}

QPointF SceneTest::CentreOf(const QQuickItem* item)
{
    return item->mapToScene(QRectF({}, item->size()).center());
}

void SceneTest::HoldTheKeyboard()
{
    // Under a shared display, as when several screenshot workers draw at once, the window that another worker has
    // activated since takes the keyboard from this one, and what this one is sent would be lost. A parent typing into
    // the app has it in front.
    if (!Window()->isActive())
        System::handleWindowActivated<AtOnce>(Window(), Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(Window()->isActive());
}

void SceneTest::Type(const QString& text)
{
    // The keyboard is claimed for each character, since the window may lose it during any frame
    // between two of them.
    for (const QChar character : text) {
        HoldTheKeyboard();
        // The key is that of the capital letter while the text keeps its case: "a" is sent as the
        // A key with the text "a".
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            System::handleKeyEvent<AtOnce>(Window(), Timestamp(), type, character.toUpper().unicode(), {}, character);
        Frame();
    }
}

void SceneTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    HoldTheKeyboard();
    QTest::keyClick(Window(), key, modifiers, 0);
    Frame();
}

QList<QQuickItem*> SceneTest::Controls()
{
    QList<QQuickItem*> controls = VisibleItems();
    controls.removeIf([](const QQuickItem* item) { return !item->isEnabled() || !IsControl(item); });
    return controls;
}

void SceneTest::CheckAccessibility()
{
    // Size, name and keyboard reach are asked only of enabled controls. The loop below takes
    // disabled ones too, since being heard as available while drawn greyed is one of its faults.
    for (QQuickItem* control : Controls()) {
        const QStringList faults = AccessibilityFaults(control);
        EXPECT_TRUE(faults.isEmpty()) << control->metaObject()->className() << " \"" << AccessibleName(control)
                                      << "\" in " << control->parentItem()->metaObject()->className() << " "
                                      << faults.join(", ");
    }
    for (QQuickItem* item : VisibleItems()) {
        if (IsControl(item)) {
            const QStringList faults = HearingFaults(Hearing::Drawn(item), Hearing::Heard(item));
            EXPECT_TRUE(faults.isEmpty())
                << item->metaObject()->className() << " \"" << AccessibleName(item) << "\" " << faults.join(", ");
        }
        for (const char* text : {"name", "description"}) {
            const QString read = AccessibleProperty(item, text).toString();
            EXPECT_FALSE(HasIsolateMark(read)) << item->metaObject()->className() << "'s accessible " << text << " \""
                                               << AsSeen(read) << "\" carries direction marks";
        }
    }
}

void SceneTest::SetReaderListening(bool listening)
{
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(listening);
}

QImage SceneTest::Grab()
{
    return Window()->grabWindow();
}

void SceneTest::AwaitBusReader(const QString& path)
{
    // The reader holds what it hears of each control against how it is drawn.
    QJsonArray drawn;
    for (QQuickItem* item : VisibleItems()) {
        if (!IsControl(item))
            continue;
        const Hearing hearing = Hearing::Drawn(item);
        // Where the bridge says it lies on the screen, by which the reader finds it among others of its name.
        const QPoint at = item->window()->mapToGlobal(item->mapToScene({0, 0}).toPoint());
        drawn.append(QJsonObject{{"name", AccessibleName(item)},
                                 {"rect", QJsonArray{at.x(), at.y(), int(item->width()), int(item->height())}},
                                 {"onOff", hearing.onOff},
                                 {"checked", hearing.checked},
                                 {"selectable", hearing.selectable},
                                 {"selected", hearing.selected},
                                 {"enabled", hearing.enabled}});
    }
    // Written before the ready file, which tells the reader that it may begin.
    QFile drawnFile(path + ".drawn");
    ASSERT_TRUE(drawnFile.open(QFile::WriteOnly));
    drawnFile.write(QJsonDocument(drawn).toJson(QJsonDocument::Compact));
    drawnFile.close();

    // scripts/bus-check reads the tree from outside, through the platform's accessibility bus, which this process
    // answers from its event loop; so the loop runs until the reader has written down what it found.
    QFile ready(path + ".ready~");
    // Written under another name and then renamed, so that the reader cannot come upon it before
    // the process id is in it.
    ASSERT_TRUE(ready.open(QFile::WriteOnly));
    ready.write(QByteArray::number(QCoreApplication::applicationPid()));
    ready.close();
    ASSERT_TRUE(ready.rename(path + ".ready"));
    QElapsedTimer waited;
    waited.start();
    // Measured by the wall clock, since the reader is another process that the test's own time
    // does not move.
    while (!QFile::exists(path + ".txt") && waited.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QFile::exists(path + ".txt")) << "Nothing read the accessibility tree of " << path;
}

void SceneTest::Screenshot(const QString& name, double settleSeconds)
{
    // A mouse left where it last tapped would show that control hovered, which no finger does.
    if (m_pointer == Pointer::Mouse && !m_pointerDown)
        System::handleLeaveEvent<AtOnce>(Window());
    // Comes after the mouse has left, so that the fading of a hovered look is over in the picture.
    Advance(settleSeconds);
    SCOPED_TRACE(name.toStdString());
    CheckAccessibility();
    const QImage picture = Grab();
    // A copy filled with the colour of the first pixel equals the picture only when that has a
    // single colour throughout, as when nothing was drawn.
    QImage blank = picture;
    blank.fill(picture.pixel(0, 0));
    EXPECT_FALSE(picture == blank) << name << " is blank";

    const QDir folder(qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", HomePath()));
    EXPECT_TRUE(picture.save(folder.filePath(name + ".png"))) << "Cannot write " << name;
    if (const QString trees = qEnvironmentVariable("VELMORA_BUS_TREES"); !trees.isEmpty())
        AwaitBusReader(QDir(trees).filePath(name));

    // scripts/screenshots reads this list to find templates that are in no picture.
    QFile shown(folder.filePath(".shown"));
    // Appended to, since each picture adds to the names of those before. Unbuffered, each name
    // goes out in one write together with its line end.
    ASSERT_TRUE(shown.open(QFile::Append | QFile::Unbuffered));
    for (const QQuickItem* item : VisibleItems()) {
        // Climbs to the base types, since a type made from QML has a generated name that need not
        // end as the pattern asks. Of a name with namespaces only the last part is taken:
        // "UI::HomeScreen" gives "HomeScreen". A name may be listed more than once.
        for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
            static const QRegularExpression screenOrDialog(R"(\w+(Screen|Dialog)$)");
            if (const auto match = screenOrDialog.match(type->className()); match.hasMatch())
                shown.write(match.captured().toUtf8() + '\n');
        }
    }
}

} // namespace Velmora::Testing
