#pragma once

#include "Common/UI/Dialog/AbstractAlertDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Shows a notice, often with a body template of the caller's.
class NotificationDialog : public AbstractAlertDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractAlertDialog::AbstractAlertDialog;
};

} // namespace Velmora::Common::UI::Dialog
