#pragma once

#include "Platform/Scene/Tween.h"
#include "QEV/UI/Dialog/Focus/AbstractSurveyDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// Cheers a logged activity, and asks how the family liked it.
class RateMyActivityDialog : public AbstractSurveyDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, horn)
    TEMPLATE_PART(QQuickItem*, confetti)
    TEMPLATE_SETTING(double, hornScaleDuration, 0.6)
    TEMPLATE_SETTING(double, confettiTweenDuration, 0.8)
    TEMPLATE_SETTING(double, confettiStartingScale, 0.4)
    /// The last rating did not go through, and stays chosen to be sent again.
    VIEW_STATE(bool, submissionFailed)

public:
    using AbstractSurveyDialog::AbstractSurveyDialog;

    void Init(const std::shared_ptr<Model::FocusActivity>& activity, const QString& kidId = CurrentKidId());
    Q_INVOKABLE void SubmitSurveyButton();
    Q_INVOKABLE void PlayPopIn() { m_popInSeq.Play(); }

private:
    void BuildPopIn();
    Task<> SubmitSurvey();

    Tween m_popInSeq;
};

} // namespace Velmora::QEV::UI::Dialog
