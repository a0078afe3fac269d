#pragma once

#include "QEV/Event/Events.h"
#include "QEV/Model/GraphQL/FocusActivity.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Survey/SurveyWidget.h"

namespace Velmora::QEV::UI::Dialog {

/// Base of the dialogs that ask one of an activity's surveys.
class AbstractSurveyDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SurveyWidget*, surveyWidget)
    VIEW_STATE(bool, hasQuestions)
    /// The form is complete, and is not being sent.
    VIEW_STATE(bool, canSubmit)
    VIEW_STATE(bool, isSubmitting)

public:
    using QevAbstractDialog::QevAbstractDialog;

    /// An answer as analytics is told it.
    static QString DisplayValue(const Model::SurveyAnswerInput& answer);

protected:
    void ShowSurvey(std::shared_ptr<Model::FocusActivity> activity, const Model::Survey& survey, const QString& kidId);
    Model::SurveyAnswerInput Answer() const;
    void SetSubmitting(bool submitting);
    static QString CurrentKidId();

    std::shared_ptr<Model::FocusActivity> m_activity;
    /// Whose activity it is, whoever may be selected by the time it is sent.
    QString m_kidId;

private:
    bool OnQuestionAnswered(const Event::SurveySelectedEvent& evt);

    QString m_surveyId;
};

} // namespace Velmora::QEV::UI::Dialog
