#include "Platform/Device/StandardStreams.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace Velmora::Device {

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

} // namespace Velmora::Device
