#pragma once

#include "Platform/Core/Format.h"

#include <exception>
#include <functional>

class QObject;

/// The app's log. Lines go to Qt's logging category "velmora" and, from the main thread, to the listeners.
namespace Velmora::Log {

enum class Level { Info, Warning, Error, Exception };

inline constexpr char Category[] = "velmora";

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);
/// Logs a failure that nothing handled.
void Exception(const std::exception& error);

/// Calls `listener` with every line written on the main thread, for as long as `context` exists.
void Listen(QObject* context, std::function<void(Level, const QString&)> listener);

} // namespace Velmora::Log
