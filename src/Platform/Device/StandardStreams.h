#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

/// The process's standard input, output and error.
namespace Velmora::Device {

/// Opens each standard stream that the process was started without on /dev/null, as a shell line that detaches a
/// program leaves them closed. The system hands out the lowest free number, so otherwise the first files that the
/// program opens would become its streams, and the log would be written into them. Called first in `main`, before
/// anything opens a file. Throws `std::runtime_error` with a line for the user when /dev/null cannot be opened: the
/// program may then not run, since nothing would keep its files off those numbers.
void OpenClosedStandardStreams();

/// Runs `work` with the standard error stream sent to a memory file, for a library that writes there what the program
/// says in its own words, and always puts the stream back. What `work` wrote to it; nothing when the stream could not
/// be sent elsewhere, as without a descriptor to spare, and `work` then wrote to the stream itself.
std::optional<QByteArray> CaptureStandardError(const std::function<void()>& work);

} // namespace Velmora::Device
