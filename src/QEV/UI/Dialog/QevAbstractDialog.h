#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// Base of the parent app's dialogs. A template can chain actions to the end of its show and hide animations.
class QevAbstractDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using AbstractDialog::AbstractDialog;

    void OnFinishedShowing() override;
    void OnFinishedHiding() override;

signals:
    void finishedShowing();
    void finishedHiding();
};

} // namespace Velmora::QEV::UI::Dialog
