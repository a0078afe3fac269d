#pragma once

#include "Common/UI/Widget/Overlay/AlertMessageWidget.h"

namespace Velmora::QEV::UI::Widget {

/// The body of the notice that sends the parents of a moved centre to the newer member app.
class GlofoxRedirectAlertWidget : public Common::UI::Widget::AlertMessageWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, androidUrl)
    TEMPLATE_SETTING(QString, iosUrl)

public:
    using AlertMessageWidget::AlertMessageWidget;

    Q_INVOKABLE void OnDownload();
    /// Closes every dialog.
    Q_INVOKABLE void OnDismiss(bool forceClose);

protected:
    void OnCreated() override;

private:
    QString m_storeUrl;
};

} // namespace Velmora::QEV::UI::Widget
