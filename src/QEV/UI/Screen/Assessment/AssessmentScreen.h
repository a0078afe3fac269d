#pragma once

#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Assessment/QuestionWidget.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

namespace Velmora::QEV::UI::Screen {

/// The questionnaire that a parent fills in for the current kid, one question at a time.
class AssessmentScreen : public QevAbstractScreen, public Widget::IAnswerReceiver {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::QuestionWidget*, questionWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, introFadeIn)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, assessmentFadeIn)
    TEMPLATE_SETTING(double, questionFadeDuration, 0.25)
    TEMPLATE_SETTING(QString, buttonEnabledText, "Begin Assessment")
    TEMPLATE_SETTING(QString, buttonDisabledText, "Insufficent Permission")
    TEMPLATE_SETTING(QString, headerTitle)
    TEMPLATE_SETTING(QColor, introHeaderColor)
    TEMPLATE_SETTING(QColor, introHeaderTextColor)
    VIEW_STATE(bool, introShown)
    VIEW_STATE(bool, assessmentShown)
    VIEW_STATE(bool, canBegin)
    VIEW_STATE(QString, beginText)
    /// The share of the questions still to answer.
    VIEW_STATE(double, progressFill, 1)

public:
    enum class Layout { Assessment, Intro, Loading };

    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    Q_INVOKABLE Velmora::Task<> Button_Begin();
    Task<> Button_Answer(Common::Model::AssessmentAnswer answer) override;
    void BtnBack();
    /// Whole years count as twelve months each; only a kid under one year has its months counted.
    int GetAgeInMonths() const;
    /// Goes on to the results for a kid who has some.
    Task<> CheckKidAssessment(std::shared_ptr<Model::Kid> kid);

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    Task<bool> LoadAssessment();
    void HandleAssessment(const std::shared_ptr<Common::Model::Assessment>& assessment);
    void SetLayout(Layout layout);
    Task<> NavigateQuestions(bool next);
    Task<> LoadQuestion();
    Task<> SubmitAssessment();
    static Task<> ShowPrepErrorDialog();

    /// One for each question up to the last one answered.
    std::vector<Common::Model::AssessmentAnswer> m_assessmentAnswers;
    int m_index = 0;
    std::shared_ptr<Common::Model::Assessment> m_cachedAssessment;
    std::shared_ptr<Model::Kid> m_kid;
    Task<bool> m_loadAssessmentTask;
};

/// Whether the kid has a last result with an id.
bool HasAssessmentResult(const std::shared_ptr<Model::Kid>& kid);

} // namespace Velmora::QEV::UI::Screen
