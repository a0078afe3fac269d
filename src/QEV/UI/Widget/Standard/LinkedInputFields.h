#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"

namespace Velmora::QEV::UI::Widget {

/// Makes a row of one-character fields behave as one entry for a code.
class LinkedInputFields : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The parent of the fields.
    TEMPLATE_SETTING(QQuickItem*, linkedInputFields)

public:
    using Component::Component;

    void SetOnFilledCallback(std::function<void(const QString&)> callback);
    QString GetInputContent() const;
    /// Empties the fields and drops the focus.
    Q_INVOKABLE Velmora::Task<> Clear();

    /// The user has changed that field, or has pressed Backspace in it while it was empty.
    Q_INVOKABLE void OnFieldFilled(int filledIndex);
    Q_INVOKABLE Velmora::Task<> OnFieldsTapped();

private:
    QList<QQuickItem*> Fields() const;
    QQuickItem* FirstEmptyField() const;

    std::function<void(const QString&)> m_onFilledCallback;
};

} // namespace Velmora::QEV::UI::Widget
