#include "Platform/Device/QuitSignals.h"

#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"

#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Velmora::Device {
namespace {

struct Caught {
    int number;
    const char* name;
};
constexpr std::array CaughtSignals{Caught{SIGTERM, "SIGTERM"}, Caught{SIGINT, "SIGINT"}, Caught{SIGHUP, "SIGHUP"}};

// Only these are touched by the handler, which may interrupt any thread anywhere: so they are lock-free atomics.
std::atomic<int> pipeWriteEnd = -1;
std::atomic<bool> arrived = false;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

std::array<struct sigaction, CaughtSignals.size()> previousActions{};

extern "C" void NoteSignal(int number)
{
    const int savedError = errno;
    arrived.store(true);
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds signals that wait to be read, and one is all that the reader needs.
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd.load(), &byte, 1);
    errno = savedError;
}

QString SignalName(int number)
{
    for (const Caught& caught : CaughtSignals) {
        if (caught.number == number)
            return caught.name;
    }
    return QString::number(number);
}

} // namespace

QuitSignals::QuitSignals()
{
    std::array<int, 2> ends{};
    // Non-blocking at both ends: the handler must never wait, nor the reader once the pipe is empty.
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        Log::Warning(Format("SIGTERM, SIGINT and SIGHUP will end the app without saving: {0}", std::strerror(errno)));
        return;
    }
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    arrived.store(false);
    pipeWriteEnd.store(m_writeEnd);

    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // The calls that a signal interrupts go on, instead of failing with EINTR wherever they are.
    action.sa_flags = SA_RESTART;
    for (size_t index = 0; index < CaughtSignals.size(); ++index) {
        // One that the starter ignores stays ignored, as nohup asks of SIGHUP.
        sigaction(CaughtSignals[index].number, nullptr, &previousActions[index]);
        if (previousActions[index].sa_handler != SIG_IGN)
            sigaction(CaughtSignals[index].number, &action, nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    if (m_readEnd < 0)
        return;
    for (size_t index = 0; index < CaughtSignals.size(); ++index)
        sigaction(CaughtSignals[index].number, &previousActions[index], nullptr);
    delete m_notifier;
    pipeWriteEnd.store(-1);
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

bool QuitSignals::Arrived() const
{
    return m_readEnd >= 0 && arrived.load();
}

void QuitSignals::OnArrival(QObject* context, std::function<void()> quit)
{
    if (m_readEnd < 0)
        return;
    delete m_notifier;
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, context);
    QObject::connect(m_notifier, &QSocketNotifier::activated, context,
                     [readEnd = m_readEnd, quit = std::move(quit), quitting = false]() mutable {
                         unsigned char byte = 0;
                         while (::read(readEnd, &byte, 1) == 1) {
                             if (std::exchange(quitting, true)) {
                                 Log::Info(Format("{0} comes while the app quits already", SignalName(byte)));
                             } else {
                                 Log::Info(Format("{0} ends the app as its own quit does", SignalName(byte)));
                                 quit();
                             }
                         }
                     });
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace Velmora::Device
