/*
 * Turns a SetupError into a window that tells the user what is wrong, where, and what to do. Show
 * sets up an Application just for this, Init picks the texts by the error's kind, and only then is
 * the window sized, since its height follows from those texts. Show then runs the event loop
 * itself, so its caller gets control back once that loop has ended.
 */
#include "App/StartFailure.h"

#include "App/Application.h"
#include "Platform/Core/Format.h"
#include "Platform/Device/StartupNotification.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtMath>

namespace Velmora::App {
namespace {

// A narrow window, as the app's own is, which grows as tall as its text.
constexpr int WindowWidth = Application::PhoneSize.width();

/// The example environment file: among the installed program's documents, else in the source.
QString ExampleEnvironment()
{
    // A relative path is taken from the program's folder, and cleanPath folds its ".." parts:
    // /usr/bin with ../share/a.json gives /usr/share/a.json.
    const QString installed
        = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(VELMORA_EXAMPLE_ENVIRONMENT));
    return QFileInfo::exists(installed) ? installed : "environment.example.json from the source's config folder";
}

} // namespace

void StartFailure::Show(const SetupError& error, Device::StartupNotification& startup)
{
    // The height of 1 only stands in until the text has been laid out.
    Application app({WindowWidth, 1});
    auto* failure = Instantiate<StartFailure>("StartFailure", app.Root());
    failure->Init(error);
    connect(&app, &Stage::backKeyReleased, failure, &StartFailure::Close);
    // The texts must be set by now, because implicitHeight is read next. Rounding up turns 412.3
    // into 413, so the last line is not cut.
    RebuildLayout(failure);
    app.Window()->resize(WindowWidth, qCeil(failure->implicitHeight()));
    app.Show();
    startup.Complete(*app.Window());
    failure->m_closeButton->forceActiveFocus(Qt::ActiveWindowFocusReason);
    QGuiApplication::exec();
}

// The path is set for every kind, but a command only for the two that concern the settings file.
void StartFailure::Init(const SetupError& error)
{
    m_path = QDir::toNativeSeparators(error.Path());
    const QString otherFile = "Or start the program with a file elsewhere:";
    switch (error.GetKind()) {
    case SetupError::Kind::MissingSettingsFile:
        m_reason = QString("It needs an environment file, which holds the addresses and keys of the services that it "
                           "uses, and there is none.");
        m_placeName = QString("Expected at");
        m_advice = Format("To make one, copy {0} to that place and fill in its settings. {1}", ExampleEnvironment(),
                          otherFile);
        m_command = QString("velmora-parent --environment FILE");
        break;
    case SetupError::Kind::UnusableSettingsFile:
        m_reason = Format("Its environment file cannot be used: {0}.", error.Reason());
        m_placeName = QString("The file");
        m_advice = Format("Mend it, or make it again from {0}. {1}", ExampleEnvironment(), otherFile);
        m_command = QString("velmora-parent --environment FILE");
        break;
    case SetupError::Kind::UnusableDataFolder:
        m_reason = Format("It cannot use the folder in which it keeps its data: {0}.", error.Reason());
        m_placeName = QString("The folder");
        m_advice = QString("Make sure that the folder, and the one that holds it, are yours and may be written, and "
                           "that the disk is neither full nor read-only; then start the program again.");
        break;
    }
}

void StartFailure::Close()
{
    // An item that is in no window gets null here, and then there is nothing to close.
    if (QQuickWindow* shown = window())
        shown->close();
}

} // namespace Velmora::App

#include "moc_StartFailure.cpp"
