#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// A popup that explains one focus area.
class FocusDescriptionDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, titleText)
    VIEW_STATE(QString, messageText)

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(const QString& title, const QString& message);
};

} // namespace Velmora::QEV::UI::Dialog
