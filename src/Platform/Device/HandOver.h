#pragma once

#include "Platform/Core/Format.h"

#include <QString>

namespace Velmora::Device::HandOver {

// The hand-over, one line each way at a time. A later start sends its request; the copy answers that it is ready
// to carry it out, or that it refuses it and why; the start confirms with an empty line while it still waits, and the
// copy answers once it has carried the request out. A copy that closes the connection before that last answer has
// carried out nothing, and the start waits on as if it had not found it.
constexpr char Ready[] = "ready";
constexpr char Refused[] = "refused ";
constexpr char TooLong[] = "too-long";
constexpr char NotUnderstood[] = "not-understood";
constexpr char Done[] = "done";

// A real request is a short line of JSON, and a push message is a few kilobytes at most: this leaves room for any
// message that a command line can pass.
constexpr qsizetype MaxRequestBytes = qsizetype{96} * 1024;

/// Why a request over the limit is refused, in the copy's log and in the start's line alike.
inline QString TooLongReason()
{
    return Format("it is longer than {0} bytes", MaxRequestBytes);
}

} // namespace Velmora::Device::HandOver
