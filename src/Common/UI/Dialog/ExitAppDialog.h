#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Asks whether to quit the app.
class ExitAppDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractDialog::AbstractDialog;

    Q_INVOKABLE void Button_Ok();
    Q_INVOKABLE void Button_Cancel() { CloseDialog(); }
};

} // namespace Velmora::Common::UI::Dialog
