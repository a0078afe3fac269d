#pragma once

#include "App/Application.h"
#include "Platform/Scene/Templates.h"
#include "Support/TestBase.h"

namespace Velmora::Testing {

/// A test with a window, driven as a user would: by what can be seen, with real pointer and key events.
/// On its own it starts no manager: `Show` puts a piece of QML on the empty stage.
///
/// A name is an item's accessible name or, failing that, its object name or its text.
class SceneTest : public TestBase {
public:
    enum class Pointer { Mouse, Touch };

    /// Opens the window if it is not open. VELMORA_TEST_WIDTH changes its width.
    App::Application& Stage();
    QQuickWindow* Window() { return Stage().Window(); }
    /// Ends the run, as quitting does. The home folder stays.
    void CloseStage();

    /// Instantiates QML, in which QtQuick and all our modules are imported, on the stage.
    template <class T = QQuickItem>
    T* Show(const QString& qml)
    {
        T* object = Instantiate<T>(Compile(qml), Stage().Root());
        Frame();
        return object;
    }

    /// The visible items with that name, front to back within their layer, top to bottom in a list.
    QList<QQuickItem*> FindAll(const QString& name);
    /// The first of them that is not covered, or null.
    QQuickItem* Find(const QString& name);
    /// The first visible item of a class, or null.
    template <class T>
    T* FindOf()
    {
        const QList<T*> items = FindAllOf<T>();
        return items.isEmpty() ? nullptr : items.first();
    }
    template <class T>
    QList<T*> FindAllOf()
    {
        QList<T*> found;
        for (QQuickItem* item : VisibleItems()) {
            if (auto* match = qobject_cast<T*>(item))
                found.append(match);
        }
        return found;
    }
    /// Every item that is effectively visible and not fully transparent, in paint order. It may be scrolled away.
    QList<QQuickItem*> VisibleItems();
    QStringList VisibleTexts();

    /// Whether a visible text or name holds `fragment` now.
    bool Shows(const QString& fragment);
    /// Whether the item of that name tells a screen reader that it is checked. False when there is none.
    bool IsChecked(const QString& name);
    /// Runs frames until one does, or does not any more: `ASSERT_TRUE(Sees("Welcome"))`.
    testing::AssertionResult Sees(const QString& fragment, double seconds = 15);
    testing::AssertionResult SeesNo(const QString& fragment, double seconds = 15);

    /// Waits until an item of that name is enabled, uncovered and at rest, scrolling to it if need be, and taps it.
    /// Throws when there is none, which fails the test.
    void Tap(const QString& name);
    /// Taps the item's centre now, whatever lies on it.
    void Tap(QQuickItem* item);
    void TapAt(QPointF position, Pointer pointer = Pointer::Mouse);
    /// Scrolls the views around the item until it is in their middle.
    void ScrollTo(QQuickItem* item);

    void Press(QPointF position, Pointer pointer = Pointer::Mouse);
    /// Moves the pressed pointer, a step per frame.
    void MoveTo(QPointF position, double seconds = 0.25);
    void Release();
    /// Presses, moves and releases. Without `fling` the pointer rests before it lifts.
    void Drag(QPointF from, QPointF to, Pointer pointer = Pointer::Mouse, bool fling = false);
    /// Positive `notches` scroll towards the top.
    void Wheel(QPointF position, double notches);
    static QPointF CentreOf(const QQuickItem* item);

    /// Types into whatever has the focus.
    void Type(const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Back() { Key(Qt::Key_Escape); }

    /// The enabled buttons, sliders and inputs among the visible items.
    QList<QQuickItem*> Controls();
    /// Fails for each of them that lacks an accessible role or name, a target of 48x48 or a place in the tab order,
    /// for any visible control, enabled or not, that a screen reader would hear otherwise than it is drawn (on or off,
    /// selected, greyed), and for any visible item whose accessible name or description carries direction marks.
    void CheckAccessibility();
    /// Has accessibility on or off, as a screen reader that starts or stops listening does: on, Qt's controls write
    /// their state into `Accessible`, and what changes is told to the platform.
    void SetReaderListening(bool listening);

    QImage Grab();
    /// Lets fades end, checks accessibility, then writes `name`.png into VELMORA_SCREENSHOT_DIR. Fails for a blank
    /// picture.
    void Screenshot(const QString& name, double settleSeconds = 1.5);
    /// With VELMORA_BUS_TREES set, writes down how each visible control is drawn, and waits while a reader on the
    /// accessibility bus writes down the window's tree.
    void AwaitBusReader(const QString& path);

protected:
    void FinishFrame() override;
    QQmlComponent* Compile(const QString& qml);

private:
    QQuickItem* FindTappable(const QString& name);
    /// Makes the window the one that keys go to, where the display has given them to another.
    void HoldTheKeyboard();
    void SendPointer(QEventPoint::State state);

    std::unique_ptr<App::Application> m_app;
    QPointF m_pointerPosition;
    Pointer m_pointer = Pointer::Mouse;
    bool m_pointerDown = false;
};

} // namespace Velmora::Testing
