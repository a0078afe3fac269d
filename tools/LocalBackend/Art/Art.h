#pragma once

#include <QImage>
#include <QStringList>

/// The illustrations that stand in for photos in the sample data.
namespace Velmora::LocalBackend::Art {

/// "jump", "balance", "hurdles", "throw", "rings" and "cheer".
QStringList SceneNames();
/// "flame", "star", "cup", "bolt", "shield" and "heart".
QStringList EmblemNames();

/// A kid at work in the gym. `look` picks the kid, `variant` the room and the classmate; `phase` (0 to 1) moves the
/// kid through the exercise.
QImage Scene(const QString& name, int look, int variant, QSize size, double phase = 0);
QImage Portrait(int look, int size);
/// A round medal on a transparent ground.
QImage Medal(const QString& emblem, const QColor& color, int size);
/// The medal on a ribbon, clear of the sides, which the app trims off a trophy's picture.
QImage Trophy(const QString& emblem, const QColor& color, int size);
/// The emblem alone on a transparent ground.
QImage Icon(const QString& emblem, const QColor& color, int size);
QImage Jerseys(QSize size);

} // namespace Velmora::LocalBackend::Art
