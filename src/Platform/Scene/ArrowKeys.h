#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace Velmora {

/// Moves the keyboard focus with the arrow keys within a group of controls, such as tabs, radio buttons or a rating's
/// stars, as a desktop's own controls do. Tab still visits each control of a group.
class ArrowKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Gives the focus to the next control, or with `forward` false the previous one, in the focus chain whose
    /// `arrowGroup` is the same as that of `from`; past the last control of the group it comes round to the first.
    /// False when `from` has no group or is alone in it, so that the key goes on to what holds it.
    Q_INVOKABLE static bool Move(QQuickItem* from, bool forward);
};

} // namespace Velmora
