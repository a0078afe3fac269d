#include "App/Application.h"
#include "Platform/Device/DesktopHost.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    using Velmora::App::Application;

    Application::PrepareProcess();
    const QGuiApplication process(argc, argv);
    Velmora::Device::DesktopHost desktop;
    Velmora::Device::Host::Install(&desktop);

    Application app;
    app.Launch();
    app.Window()->show();
    return QGuiApplication::exec();
}
