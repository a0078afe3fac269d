#pragma once

#include "Platform/Core/Format.h"

#include <exception>
#include <functional>

class QObject;

/// The app's log. Lines go to Qt's logging category "velmora" and, from the main thread, to the listeners. Once
/// `InstallMessageHandler` has run, the listeners also hear every other line of Qt and QML on the main thread.
namespace Velmora::Log {

/// `Assert` is a fatal message, after which the process ends.
enum class Level { Info, Warning, Error, Exception, Assert };

inline constexpr char Category[] = "velmora";

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
/// Logs a failure that nothing handled.
void Exception(const std::exception& error);

/// Calls `listener` with every line written on the main thread, for as long as `context` exists. The trace of a line
/// of Qt or QML starts with where it was written, when Qt knows; a warning or worse then has the stack that wrote it,
/// where the platform can tell. Otherwise the trace is empty.
void Listen(QObject* context, std::function<void(Level, const QString& text, const QString& stackTrace)> listener);

/// Puts the log in front of Qt's message handler of the moment, which still gets every message. Once is enough.
void InstallMessageHandler();

} // namespace Velmora::Log
