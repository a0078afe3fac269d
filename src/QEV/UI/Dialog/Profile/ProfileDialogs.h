/*
 * Declares a kid switcher, its rows and a profile page for the current kid. A row reports a choice
 * through the callback it got in Init, and the switcher, which keeps a list of its rows, then
 * marks that one and unmarks the others. The profile page takes its way of returning to an earlier
 * dialog from ReturningDialog.
 */
#pragma once

#include "QEV/UI/Dialog/Profile/JerseySelectionDialog.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"

namespace Velmora::QEV::UI::Dialog {

/// One kid in the switcher.
class ProfileChildEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    VIEW_STATE(QString, firstName)
    VIEW_STATE(QString, studioName)
    VIEW_STATE(bool, selected)

public:
    using Component::Component;

    // Reads the names and picture from the kid at once, so the kid must not be null; the callback
    // may be empty.
    void Init(std::shared_ptr<Model::Kid> kid, bool isSelected, std::function<void(ProfileChildEntry*)> onSelected);
    std::shared_ptr<Model::Kid> Kid() const { return m_kid; }
    void SetSelected(bool isSelected) { m_selected = isSelected; }

    Q_INVOKABLE void Button_OnSelected();
    // Sets the current kid itself and does not go through the callback, so the selection marks
    // stay as they were.
    Q_INVOKABLE void ButtonLoadChildProfile();

private:
    std::shared_ptr<Model::Kid> m_kid;
    std::function<void(ProfileChildEntry*)> m_onSelected;
};

/// The kid switcher: the account's kids, the current one first.
class ProfileDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, profileChildEntryPrefab)
    TEMPLATE_PART(QQuickItem*, childContainer)
    VIEW_STATE(bool, noKidsMessage)

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// Queues the switcher and fills it.
    static void Open();

    void Init();
    Q_INVOKABLE void Button_SignOut();

private:
    void OnChildSelected(ProfileChildEntry* chosen);

    // Points at the rows in the container; valid until the next Init, which destroys and replaces
    // them.
    QList<ProfileChildEntry*> m_childEntries;
};

/// The current kid's name, rank and jersey size.
class KidProfileDialog : public ReturningDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    VIEW_STATE(QString, txtFirstName)
    VIEW_STATE(QString, txtStudentRank)
    VIEW_STATE(QString, txtJerseySize)

public:
    using ReturningDialog::ReturningDialog;

    // Without a current kid it stores the callback and leaves the texts as they were.
    void Init(OnClosed onClosedCallback = {});
    Q_INVOKABLE void OpenJerseyDialog();
    Q_INVOKABLE void CloseButton() { Close(); }
};

} // namespace Velmora::QEV::UI::Dialog
