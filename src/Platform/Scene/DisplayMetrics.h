#pragma once

#include "Platform/Scene/Properties.h"

#include <QtQml/qqmlregistration.h>

namespace Velmora {

/// The display's safe-area insets and orientation, for templates.
class DisplayMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    VIEW_STATE(double, topInset)
    VIEW_STATE(double, bottomInset)
    VIEW_STATE(bool, landscape)

public:
    DisplayMetrics();

private:
    void Refresh();
};

} // namespace Velmora
