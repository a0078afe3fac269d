#pragma once

#include "Common/UI/Dialog/AbstractAlertDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Tells the user that something went wrong.
class ErrorDialog : public AbstractAlertDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, titleText)

public:
    using AbstractAlertDialog::AbstractAlertDialog;

    // Request the dialog and give it a message, in one call that outlasts its caller.
    static Task<> Force(QString message, std::function<void()> onClosed = {});
    static void Queue(const QString& message, std::function<void()> onClosed = {});

    /// An empty title leaves the template's.
    void SetTitle(const QString& title);
};

} // namespace Velmora::Common::UI::Dialog
