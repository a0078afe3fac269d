#pragma once

/// The process's standard input, output and error.
namespace Velmora::Device {

/// Opens each standard stream that the process was started without on /dev/null, as a shell line that detaches a
/// program leaves them closed. The system hands out the lowest free number, so otherwise the first files that the
/// program opens would become its streams, and the log would be written into them. Called first in `main`, before
/// anything opens a file. Throws `std::runtime_error` with a line for the user when /dev/null cannot be opened: the
/// program may then not run, since nothing would keep its files off those numbers.
void OpenClosedStandardStreams();

} // namespace Velmora::Device
