#include "Platform/Scene/Stage.h"

#include "Platform/Async/Task.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Device/Display.h"
#include "Platform/Scene/Accessibility.h"
#include "Platform/Scene/Lifecycle.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtGui/private/qwindow_p.h>

namespace Velmora {
namespace {

Stage* instance = nullptr;

/// Parent of what was destroyed and awaits the end of the frame. Being dead itself, it keeps `IsAlive` false for
/// everything below it while the destructors run.
struct Graveyard : QObject {
    Graveyard() { MarkDead(this); }
};
AppStatic<Graveyard> graveyard;

void EmptyGraveyard()
{
    while (!graveyard->children().isEmpty())
        delete graveyard->children().constFirst();
}

} // namespace

Stage::Stage(QStringList modules, QSize size)
    : m_modules(std::move(modules))
    , m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
    , m_root(new QQuickItem(m_window->contentItem()))
{
    instance = this;
    // No item has met the bridge yet: that happens once the window shows.
    HearItemsAsDeclared();
    m_engine->addImportPath("qrc:/qt/qml");
    m_engine->setIncubationController(m_window->incubationController());

    const auto fitRoot = [this] {
        m_root->setSize(m_window->size());
        Device::Display::Instance().SetSize(m_window->size());
    };
    connect(&Device::Display::Instance(), &Device::Display::orientationChanged, this, [this, turned = false]() mutable {
        // A window that is already wide stays as it is.
        const bool landscape = Device::Display::Instance().GetOrientation() != Device::Orientation::Portrait;
        const bool turn = landscape && m_window->height() > m_window->width();
        if (std::exchange(turned, turn) != turn)
            m_window->resize(m_window->size().transposed());
    });
    connect(Window(), &QWindow::widthChanged, m_root, fitRoot);
    connect(Window(), &QWindow::heightChanged, m_root, fitRoot);
    connect(Window(), &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    m_window->resize(size);
    fitRoot();
    m_window->installEventFilter(this);
}

Stage::~Stage()
{
    Lifecycle::ForEachBelow(m_root, [](Lifecycle& lifecycle) { lifecycle.OnApplicationQuit(); });
    m_window->removeEventFilter(this);
    disconnect(Window(), nullptr, this, nullptr);
    disconnect(Window(), nullptr, m_root, nullptr);
    Destroy(m_root);
    EmptyGraveyard();
    AbandonAllTasks();
    ResetAppStatics();
    m_window.reset();
    m_engine.reset();
    instance = nullptr;
}

Stage* Stage::Instance()
{
    return instance;
}

QQmlComponent* Stage::FindTemplate(const QString& fileName)
{
    if (QQmlComponent* known = m_templates.value(fileName))
        return known;
    for (QString module : std::as_const(m_modules)) {
        const QString path = ":/qt/qml/" + module.replace('.', '/') + '/' + fileName;
        if (QFile::exists(path))
            return m_templates[fileName] = new QQmlComponent(Engine(), QUrl("qrc" + path), Engine());
    }
    return nullptr;
}

QObject* Stage::FindByTag(const QString& tag) const
{
    QObject* found = m_root->findChild<QObject*>(tag);
    return IsAlive(found) ? found : nullptr;
}

void Stage::ShowFitted(QSize smallest)
{
    // In logical pixels, as the window's size is, so that a scaled screen holds it as well.
    const QRect area = m_window->screen()->availableGeometry();
    m_window->setMinimumSize(smallest.boundedTo(area.size()));
    const QSize size = m_window->size().boundedTo(area.size()).expandedTo(m_window->minimumSize());
    const QPoint margin((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    m_window->setGeometry(QRect(area.topLeft() + margin, size));
    // A position that the program sets would bind the window manager, which knows where the panels are and which
    // screen the user works on; this one is only for a display that has none. Qt applies -qwindowgeometry as the
    // first window shows, and that one binds it again.
    qt_window_private(m_window.get())->positionAutomatic = true;
    m_window->show();
    // Where the compositor draws no title bar, as on Wayland, Qt draws its own around the window, which is known only
    // once the window shows: the window shrinks by it where the whole would not fit. A size that -qwindowgeometry
    // gave as the window showed stays.
    const QSize room = area.size().shrunkBy(m_window->frameMargins());
    if (m_window->size() != size || size.boundedTo(room) == size)
        return;
    m_window->setMinimumSize(m_window->minimumSize().boundedTo(room));
    m_window->resize(size.boundedTo(room).expandedTo(m_window->minimumSize()));
}

void Stage::SetPaused(bool paused)
{
    if (std::exchange(m_paused, paused) != paused)
        Lifecycle::ForEachBelow(m_root, [paused](Lifecycle& lifecycle) { lifecycle.OnApplicationPause(paused); });
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back))
            emit backKeyReleased();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->button() == Qt::LeftButton)
            emit pointerReleased(mouse->position());
    } else if (event->type() == QEvent::TouchEnd) {
        if (const auto& points = static_cast<QTouchEvent*>(event)->points(); !points.isEmpty())
            emit pointerReleased(points.first().position());
    }
    return QObject::eventFilter(watched, event);
}

void Stage::Discard(QObject* object)
{
    object->setParent(&*graveyard);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        // The item moves to a hidden stand-in for its parent, so that bindings to `parent` stay valid to the end.
        auto* standIn = new QQuickItem;
        standIn->setParent(&*graveyard);
        standIn->setVisible(false);
        if (item->parentItem())
            standIn->setSize(item->parentItem()->size());
        item->setVisible(false);
        item->setParentItem(standIn);
    }
    FrameLoop::Post(FramePhase::Deletions, &EmptyGraveyard);
}

} // namespace Velmora

#include "moc_Stage.cpp"
