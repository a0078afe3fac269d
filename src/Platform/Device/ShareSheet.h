#pragma once

#include "Platform/Async/Task.h"

#include <QImage>

namespace Velmora::Device {

enum class ShareOutcome {
    Shared,
    /// The picture could not be written for the other app to read, on a full disk for instance.
    NotWritten,
    /// Nothing on the device takes it.
    NoApp,
};

/// Offers the picture to other apps as a PNG file of that name. A failure is logged.
Task<ShareOutcome> ShareImage(QImage image, QString fileName);

} // namespace Velmora::Device
