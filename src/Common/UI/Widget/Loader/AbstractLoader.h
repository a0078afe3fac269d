#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// Base of the shared loading indicators.
class AbstractLoader : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit AbstractLoader(QQuickItem* parent = nullptr);

    Q_INVOKABLE virtual void SetLoading(bool loading) = 0;
};

} // namespace Velmora::Common::UI::Widget
