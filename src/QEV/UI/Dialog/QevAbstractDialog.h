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

    /// Makes this a dialog about one kid, the current one unless named: it closes, whether shown or still waiting in
    /// the queue, as soon as that kid is no longer the current one.
    void BelongToKid(std::optional<QString> kidId = std::nullopt);
    /// The kid it is about, if any.
    const std::optional<QString>& KidId() const { return m_kidId; }

signals:
    void finishedShowing();
    void finishedHiding();

protected:
    void DoReset() override { m_kidId.reset(); }

private:
    void CloseUnlessAbout(const QString& currentKidId);

    std::optional<QString> m_kidId;
    bool m_followsKid = false;
};

} // namespace Velmora::QEV::UI::Dialog
