#pragma once

#include "Platform/Async/Task.h"

#include <QImage>

namespace Velmora::Device {

/// Offers the picture to other apps as a PNG file of that name. A failure is logged and gives false.
Task<bool> ShareImage(QImage image, QString fileName);

} // namespace Velmora::Device
