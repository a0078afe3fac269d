#include "Platform/Device/StandardStreams.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Velmora::Device {
namespace {

/// Makes `to` another name for what `from` has open. False when that failed.
bool Redirect(int from, int to)
{
    int result = 0;
    // The system refuses for a moment while another thread opens a file on that number.
    while ((result = dup2(from, to)) < 0 && (errno == EINTR || errno == EBUSY)) {}
    return result == to;
}

} // namespace

void OpenClosedStandardStreams()
{
    constexpr const char* names[] = {"standard input", "standard output", "standard error"};
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number is this one, since those below it are open by now. It is left open for the programs
        // that the app starts, as a stream is.
        if (open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) < 0) {
            throw std::runtime_error(std::string("Cannot open /dev/null for the closed ") + names[stream] + ": "
                                     + std::strerror(errno));
        }
    }
}

std::optional<QByteArray> CaptureStandardError(const std::function<void()>& work)
{
    std::fflush(stderr);
    // Neither is handed on to a program that `work` might start.
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int capture = saved < 0 ? -1 : memfd_create("standard-error", MFD_CLOEXEC);
    if (capture < 0 || !Redirect(capture, STDERR_FILENO)) {
        for (const int descriptor : {saved, capture}) {
            if (descriptor >= 0)
                close(descriptor);
        }
        work();
        return std::nullopt;
    }
    const auto closeCapture = qScopeGuard([capture] { close(capture); });
    {
        const auto restore = qScopeGuard([saved] {
            std::fflush(stderr);
            Redirect(saved, STDERR_FILENO);
            close(saved);
        });
        work();
    }
    QFile file;
    if (!file.open(capture, QIODevice::ReadOnly) || !file.seek(0))
        return QByteArray();
    return file.readAll();
}

} // namespace Velmora::Device
