#include "App/Application.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/AppStatic.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// Memory that system libraries keep until the process ends, and one leak of Qt's own: a text field that is destroyed
// while it is pressed never frees the copy of the press that its press-and-hold handler took. GLib's allocations are
// named by the allocator alone, since its frames give no way up the stack: a video closed while it starts sometimes
// leaves one of g_malloc0 in the media pipeline.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QSGTexture::QSGTexture\n"
           "leak:libQt6QuickTemplates2.so\n"
           "leak:^g_malloc$\n"
           "leak:^g_malloc0$\n"
           "leak:libpulse.so\n"
           "leak:libdbus-1.so\n"
           "leak:libsrt\n"
           "leak:libfontconfig.so\n"
           "leak:QVideoFrameFormat::QVideoFrameFormat\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=10:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1:handle_abort=1:print_"
           "legend=0";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace {

/// Keeps even a test without a fixture from leaving state to the next one.
class StateReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override
    {
        Velmora::AbandonAllTasks();
        Velmora::ResetAppStatics();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir runtime;
    // VELMORA_TEST_PLATFORM=xcb shows the tests in a real window.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VELMORA_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("TZ", "UTC");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new StateReset);
    Velmora::App::Application::PrepareProcess();
    const QGuiApplication process(argc, argv);
    // Qt's bridge to the accessibility bus looks up the Accessible type once and keeps what it found: asked before
    // any QML was loaded, as a window made by a test asks it, it would read no names for the rest of the run.
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nItem {}", {});
        delete component.create();
    }
    return RUN_ALL_TESTS();
}
