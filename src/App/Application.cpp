#include "App/Application.h"

#include "Platform/Core/BuildInfo.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/System.h"
#include "Platform/Scene/Templates.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmora_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_QEVPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AppPlugin)

namespace Velmora::App {
namespace {

constexpr QSize SmallestWindow{320, 320};

} // namespace

void Application::PrepareProcess()
{
    QCoreApplication::setApplicationName("velmora-parent");
    QCoreApplication::setApplicationVersion(BuildInfo::Version());
    QGuiApplication::setApplicationDisplayName("Velmora Parent");
    QGuiApplication::setDesktopFileName("velmora-parent");
    // The other backend crashes on a machine without an audio device.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    Device::KeepLargeBlocksApart();
}

Application::Application(QSize size)
    : Stage({"Velmora.App", "Velmora.QEV", "Velmora.Common", "Velmora.Platform"}, size)
{
    Window()->setMinimumSize(SmallestWindow);
    // Its accessible name: without a title a screen reader hears a nameless frame.
    Window()->setTitle(QGuiApplication::applicationDisplayName());
    Window()->setIcon(QIcon(":/qt/qml/Velmora/App/velmora-parent.svg"));
    // The window manager shows the program's name for a window without a title, but the title bar that Qt draws
    // itself on Wayland shows only the title.
    Window()->setTitle(QGuiApplication::applicationDisplayName());
}

void Application::Show()
{
    ShowFitted(SmallestWindow);
}

void Application::Launch()
{
    Device::KeepAppFilesPrivate();
    Instantiate("RootScene", Root());
}

void Application::BringForward()
{
    QQuickWindow* window = Window();
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace Velmora::App
