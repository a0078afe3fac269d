#pragma once

#include "Common/UI/Widget/Overlay/AlertMessageWidget.h"

namespace Velmora::QEV::UI::Widget {

/// The body of the notice that sends the parents of a moved centre to the newer member app.
class GlofoxRedirectAlertWidget : public Common::UI::Widget::AlertMessageWidget {
    Q_OBJECT
    QML_ELEMENT
    /// The member app's store pages. Left empty, they are the deployment's ("memberApp.androidUrl" and
    /// "memberApp.iosUrl" of the environment file).
    TEMPLATE_SETTING(QString, androidUrl)
    TEMPLATE_SETTING(QString, iosUrl)
    /// There is a store page to open; without one the notice has no download button.
    VIEW_STATE(bool, canDownload)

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
