#pragma once

#include "LocalBackend/Server.h"
#include "Platform/Async/Task.h"
#include "Support/FakeHost.h"
#include "Support/ManualTime.h"
#include "Support/Printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Velmora::Testing {

/// A test in a temporary home, on a manual clock, that fails on any warning from Qt or QML.
/// VELMORA_TEST_LOG=1 prints the app's log; a failed test prints its end anyway.
class TestBase : public testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// When every test begins: Tuesday, 16 March 2027, 15:00 UTC.
    static QDateTime StartTime();

    /// Lets replies and workers finish, then advances the clock by one frame and runs it.
    void Frame(int count = 1);
    /// Runs frames for that long.
    void Advance(double seconds);
    /// Lets that much time pass in a single frame: for minutes and days.
    void Skip(double seconds);
    /// Runs frames until `condition` holds. False when it does not within `seconds` on the manual clock.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 15);

    /// Runs frames until the task is done, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task, double seconds = 120)
    {
        if (!RunUntil([&] { return task.IsDone(); }, seconds))
            throw std::runtime_error("The task did not end");
        return task.Result();
    }

    /// Every line of the app's log since the test began.
    const QStringList& LogLines() const { return m_log; }
    bool Logged(const QString& fragment) const;
    /// Lets warnings from Qt that hold `fragment` pass.
    void AllowWarning(const QString& fragment);

    QString HomePath() const { return m_home.path(); }

    /// This test's own backend, with the sample families, on a free port. Starts it on first use, and points the
    /// environment at it unless the test has set one.
    LocalBackend::Server& Backend();
    /// Leaves on the device the sign-in that the app restores when it starts.
    void KeepSignIn(const QString& address);

    /// The device: what the app opened, shared or asked for, and what the user answers.
    FakeHost host;

protected:
    TestBase();
    ~TestBase() override;

    /// Runs after the frame loop's step in every frame.
    virtual void FinishFrame() {}
    /// Delivers posted events and finishes pending work, without a frame.
    static void ProcessEvents();

private:
    static void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void Step(double seconds);

    QTemporaryDir m_home;
    ManualTime m_time;
    std::unique_ptr<LocalBackend::Server> m_backend;
    QStringList m_log;
    // A machine without a sound server is no fault of the app.
    QStringList m_allowedWarnings{"PulseAudioService"};
};

} // namespace Velmora::Testing
