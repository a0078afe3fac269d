#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

#include <functional>

namespace Velmora::QEV::UI::Dialog {

/// Base of the parent app's dialogs. A template can chain actions to the end of its show and hide animations.
class QevAbstractDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using AbstractDialog::AbstractDialog;

    void OnFinishedShowing() override;
    void OnFinishedHiding() override;

    /// Makes this a dialog about one kid, the current one unless named: it closes, whether shown or still waiting in
    /// the queue, as soon as that kid is no longer the current one.
    void BelongToKid(std::optional<QString> kidId = std::nullopt);
    /// The kid it is about, if any.
    const std::optional<QString>& KidId() const { return m_kidId; }
    /// Runs the action once the parent has seen this content: at once when the dialog is shown already, else when its
    /// show has finished. It is dropped when the dialog is handed out anew or closes because its kid was left.
    void WhenShown(std::function<void()> action);

signals:
    void finishedShowing();
    void finishedHiding();

protected:
    void DoReset() override;

private:
    void CloseUnlessAbout(const QString& currentKidId);

    std::optional<QString> m_kidId;
    bool m_followsKid = false;
    std::function<void()> m_whenShown;
};

} // namespace Velmora::QEV::UI::Dialog
