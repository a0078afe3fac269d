#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"
#include "Common/UI/Widget/Overlay/AlertMessageWidget.h"
#include "Common/UI/Widget/Overlay/TapBlocker.h"

#include <QQmlComponent>

namespace Velmora::Common::UI::Dialog {

/// Base of the message dialogs. It shows its messages one at a time, and stays on top until each is dismissed.
class AbstractAlertDialog : public AbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_PART(QQmlComponent*, defaultTemplate)
    TEMPLATE_PART(QQuickItem*, container)
    TEMPLATE_SETTING(Velmora::Common::UI::Widget::TapBlocker*, tapBlocker)

public:
    struct InitInfo {
        QString Msg;
        /// An `AlertMessageWidget` template, in place of the default one.
        QPointer<QQmlComponent> CustomTemplate;
        std::function<void()> OnClosedCallback;
        bool BlockTaps = true;
    };

    using AbstractDialog::AbstractDialog;

    /// Adds a message, unless the dialog still holds one with the same text.
    virtual void Init(const QString& msg, QQmlComponent* customTemplate = nullptr,
                      std::function<void()> onClosedCallback = {}, bool blockTaps = true);

    /// Dismisses the message shown: the next one follows, or the dialog closes.
    Task<> OnDismiss(bool forceClose = false);
    Q_INVOKABLE void OnDismissFromButton();
    void OnBackPressed() override;

protected:
    virtual void InitInternal(const InitInfo& info);
    virtual void BlockTaps();

    Widget::AlertMessageWidget* m_alertMessageWidget = nullptr;

private:
    Task<> ShowNextMessage();

    QList<InitInfo> m_initQueue;
    bool m_dismissed = false;
};

} // namespace Velmora::Common::UI::Dialog
