#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// Celebrates the classes that the attendance streak has grown by.
class StreakIncreaseDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, subtitle)
    VIEW_STATE(QString, streakIncrease)

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(int increase, std::function<void()> buttonCallback);
    /// Runs the callback, once, and closes the popup.
    Q_INVOKABLE void OnClose();
    void OnBackPressed() override { OnClose(); }

private:
    std::function<void()> m_onClose;
};

} // namespace Velmora::QEV::UI::Dialog
