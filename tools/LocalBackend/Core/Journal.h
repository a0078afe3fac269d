#pragma once

#include "LocalBackend/Core/World.h"

namespace Velmora::LocalBackend {

/// Repeats the changes noted in the file on `world`, and notes every later one there.
///
/// Only changes are kept. The sample data under them is made anew at each start, so its dates follow the calendar.
/// Throws `Files::Error` when the file cannot be written.
void KeepJournal(World& world, const QString& filePath);

} // namespace Velmora::LocalBackend
