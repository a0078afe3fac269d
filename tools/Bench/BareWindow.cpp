// The yardstick: a Qt Quick window of the app's size that shows one line of text.

#include "Meter.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    using namespace Velmora::Bench;

    const QGuiApplication process(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 390; height: 844; visible: true; Text { text: "Hello"; font.family: "Inter" } })");
    ReportFirstFrameOf(qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
    QTimer::singleShot(std::chrono::seconds(1), &process, [] {
        Report("memory_mb", ResidentMegabytes());
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
