#pragma once

#include "Common/UI/Widget/Loader/LoadSpinner.h"
#include "QEV/UI/Dialog/Focus/AbstractSurveyDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// Logs one practice or class performance by the activity's survey, and leads on to its rating.
class ActivitySurveyDialog : public AbstractSurveyDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, contentCanvas)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoadSpinner*, loader)
    VIEW_STATE(QString, dialogTitle)
    VIEW_STATE(QString, activityTitle)
    VIEW_STATE(QString, activitySubtitle)
    VIEW_STATE(bool, surveyShown, true)
    VIEW_STATE(bool, submissionComplete)
    VIEW_STATE(bool, submissionFailed)

public:
    using AbstractSurveyDialog::AbstractSurveyDialog;

    void Init(const std::shared_ptr<Model::FocusActivity>& activity);
    Q_INVOKABLE void SubmitSurveyButton();
    Q_INVOKABLE void EditAnswers();

private:
    enum class SurveySubmissionStatus { NotSubmitted, Loading, Failed, Completed };

    Task<> SubmitAndMoveOn();
    Task<> SubmitSurvey();
    void SetSubmissionState(SurveySubmissionStatus status);
};

} // namespace Velmora::QEV::UI::Dialog
