#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"

/// The small dialogs around checking in.
namespace Velmora::QEV::UI::Dialog {

using AsyncAction = std::function<Task<>()>;

/// Asks whether the family is at the centre.
class ConfirmCheckInDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, messageText)

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(AsyncAction confirmAction);
    Q_INVOKABLE void OnConfirm();

private:
    AsyncAction m_confirmCallback;
};

/// Says that check-in is not open yet.
class CheckInNotAvailableDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    /// Tagged text.
    VIEW_STATE(QString, messageText)

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(const QString& classTime);
};

/// Asks the parent to share the device's location.
class EnableLocationDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(AsyncAction shareLocationCallback) { m_locationSharedCallback = std::move(shareLocationCallback); }
    Q_INVOKABLE void ShareLocation();
    Q_INVOKABLE void LocationSharingInfoLink();

private:
    AsyncAction m_locationSharedCallback;
};

/// Says that a denied permission can only be granted in the device's settings.
class PermissionDeniedDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, title)
    VIEW_STATE(QString, message)

public:
    using QevAbstractDialog::QevAbstractDialog;

    void Init(const QString& permission);
    /// Only closes the dialog: the parent goes to the settings by hand.
    Q_INVOKABLE void OpenSettings() { CloseDialog(); }
};

} // namespace Velmora::QEV::UI::Dialog
