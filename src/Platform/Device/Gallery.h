#pragma once

#include "Platform/Async/Task.h"

#include <QImage>
#include <QStringList>

/// The device's photo gallery: on a desktop, the Pictures folder and a file dialog.
namespace Velmora::Device::Gallery {

struct SaveResult {
    bool success = false;
    QString path;
};

bool IsPickerBusy();
/// The picked file's path; empty when the user cancels or the picker is busy.
Task<QString> PickImage(QString title = {}, QString mimeFilter = "image/*");
Task<QStringList> PickImages(QString title = {}, QString mimeFilter = "image/*");

/// Stores the picture as a PNG file, replacing one of the same name. A failure is logged.
Task<SaveResult> SaveImage(QImage image, QString album, QString fileName);

} // namespace Velmora::Device::Gallery
