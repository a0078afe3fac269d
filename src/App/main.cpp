#include "App/Application.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    using Velmora::App::Application;

    Application::PrepareProcess();
    const QGuiApplication process(argc, argv);

    Application app;
    app.Launch();
    app.Window()->show();
    return QGuiApplication::exec();
}
