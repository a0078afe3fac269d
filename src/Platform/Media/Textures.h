#pragma once

#include "Platform/Async/Task.h"

#include <QByteArray>
#include <QImage>

/// Decoding, encoding and resizing of pictures. A texture is a `QImage`, null for none; `maxSize` bounds both of its
/// sides, and 0 or less means no bound.
namespace Velmora::Textures {

/// The size whose longer side is `maxSize`, in the same proportions and at least 1 by 1. Never larger than `size`.
QSize LimitSize(QSize size, int maxSize);

// These work on the calling thread, and are meant for code that is on a worker already or handles small pictures.
QImage DecodeNow(const QByteArray& bytes, int maxSize = 0);
QImage DownscaleNow(const QImage& image, int maxSize);
QByteArray EncodePngNow(const QImage& image);

// These work on a worker.
Task<QImage> Decode(QByteArray bytes, int maxSize = 0);
Task<QImage> LoadFile(QString path, int maxSize = 0);
Task<QImage> Downscale(QImage image, int maxSize);
Task<QByteArray> EncodePng(QImage image);
Task<QByteArray> EncodeJpeg(QImage image, int quality = 75);
/// Fails with `Files::Error`.
Task<> SavePng(QImage image, QString path);

} // namespace Velmora::Textures
