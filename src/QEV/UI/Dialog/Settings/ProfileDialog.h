#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// The kid switcher: the account's kids, the current one first.
class ProfileDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, profileChildEntryPrefab)
    TEMPLATE_PART(QQuickItem*, childContainer)
    VIEW_STATE(bool, noKidsMessage)

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// Reports where the tap came from, and queues the switcher.
    static void Open(const QString& navComponent);

    void Init();
    Q_INVOKABLE void Button_SignOut();

private:
    void Select(const std::shared_ptr<Model::Kid>& kid);
};

/// The current kid's name, rank and jersey size.
class KidProfileDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    VIEW_STATE(QString, txtFirstName)
    VIEW_STATE(QString, txtStudentRank)
    VIEW_STATE(QString, txtJerseySize)

public:
    using AbstractDialog::AbstractDialog;

    void Init(std::function<Task<>()> onClosedCallback);
    Q_INVOKABLE void OpenJerseyDialog();
    Q_INVOKABLE Velmora::Task<> CloseButton();
    void OnBackPressed() override { CloseButton(); }

private:
    std::function<Task<>()> m_onClosed;
};

} // namespace Velmora::QEV::UI::Dialog
