#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Asks for a confirmation. The back key closes it without either callback.
class OkCancelDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, titleText)
    VIEW_STATE(QString, messageText)
    VIEW_STATE(bool, cancelButtonShown, true)
    TEMPLATE_SETTING(QString, okButtonText)
    TEMPLATE_SETTING(QString, cancelButtonText)
    /// An item with a `color`.
    TEMPLATE_SETTING(QQuickItem*, background)

public:
    /// As a button text, keeps the wording of the template.
    static constexpr char DefaultText[] = "default";

    using AbstractDialog::AbstractDialog;

    void Init(const QString& title, const QString& msg, std::function<void()> onOk = {},
              std::function<void()> onCancel = {}, bool showCancel = true, const QString& okText = DefaultText,
              const QString& cancelText = DefaultText);
    void SetBackgroundColor(QColor color);

    Q_INVOKABLE void Button_Ok() { Answer(m_onOkAction); }
    Q_INVOKABLE void Button_Cancel() { Answer(m_onCancelAction); }

private:
    void Answer(std::function<void()> action);

    std::function<void()> m_onOkAction;
    std::function<void()> m_onCancelAction;
};

} // namespace Velmora::Common::UI::Dialog
