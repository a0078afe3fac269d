#pragma once

#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Properties.h"

#include <QQuickItem>

namespace Velmora {

/// Base of everything visible that has behaviour: an item with the `Lifecycle` hooks, active while effectively
/// visible.
class Component : public QQuickItem, public Lifecycle {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Component(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool m_leftScene = false;
};

} // namespace Velmora
