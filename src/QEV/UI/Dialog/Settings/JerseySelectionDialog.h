/*
 * Declares a jersey size page that keeps the kid's id from the moment it was opened, so a later
 * change of the current kid does not alter whom it saves for.
 */
#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"
#include "QEV/Model/GraphQL/JerseySize.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// Lets the parent choose the current kid's jersey size.
class JerseySelectionDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, jerseySizeEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)
    VIEW_STATE(bool, loading)
    VIEW_STATE(bool, loadFailed)
    VIEW_STATE(bool, hasChoice)
    VIEW_STATE(bool, saving)

public:
    using AbstractDialog::AbstractDialog;

    void Init(std::function<Task<>()> onClosedCallback);
    // May be called again: it replaces the rows and puts the choice back to the size known at
    // Init.
    Q_INVOKABLE Velmora::Task<> LoadSizes();
    Q_INVOKABLE Velmora::Task<> SaveJerseySize();
    Q_INVOKABLE Velmora::Task<> Close();
    void OnBackPressed() override { Close(); }

private:
    void Choose(const QString& sizeId);

    std::function<Task<>()> m_onClosed;
    /// The kid for whom the page was opened.
    QString m_kidId;
    // Empty when the kid had no size.
    QString m_currentSizeId;
    // A copy of the size whose row is on; hasChoice tells the template whether there is one.
    std::optional<Model::JerseySize> m_choice;
};

} // namespace Velmora::QEV::UI::Dialog
