#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Says that the app's services did not start, and offers to try again.
class FirebaseInitializationErrorDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    using AbstractDialog::AbstractDialog;

    Q_INVOKABLE void RetryInitialization();
};

} // namespace Velmora::Common::UI::Dialog
