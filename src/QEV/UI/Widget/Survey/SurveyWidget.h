#pragma once

#include "QEV/UI/Widget/Survey/AnswerInputs.h"

namespace Velmora::QEV::UI::Widget {

/// The template of the input for each type of question.
class SurveyWidgetStyleOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, multipleChoice)
    TEMPLATE_PART(QQmlComponent*, rate)
    TEMPLATE_PART(QQmlComponent*, numerical)
    TEMPLATE_PART(QQmlComponent*, signature)

public:
    using QObject::QObject;

    /// Null for a type that cannot be answered.
    QQmlComponent* InputFor(Model::QuestionType type) const;
};

/// One question of a survey, with the input that its type calls for.
class SurveyQuestionWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, answersContainer)
    VIEW_STATE(QString, questionText)
    VIEW_STATE(bool, isRating)

public:
    using Component::Component;

    void Init(const Model::SurveyQuestion& question, QQmlComponent* inputPrefab,
              const std::optional<QString>& previousAnswer, bool locked);
    /// Also true of a question that takes no input.
    bool IsAnswered() const { return !m_answerInputWidget || !m_answerInputWidget->GetSelectedValue().empty(); }
    /// Of several chosen options only the first is given.
    Model::SurveyAnswerInput GetSelectedValue() const;

private:
    Model::SurveyQuestion m_question;
    BaseInputWidget* m_answerInputWidget = nullptr;
};

/// A survey as a column of questions.
class SurveyWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, questionsContainer)
    TEMPLATE_PART(QQmlComponent*, questionPrefab)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SurveyWidgetStyleOptions*, styleOptions)

public:
    using Component::Component;

    /// `previousAnswers` are the texts of the chosen options, by the position of their question.
    void Init(const Model::Survey& survey, const QStringList& previousAnswers = {}, bool locked = false);
    /// There are questions, and each has its answer.
    bool IsComplete() const;
    /// The answer to the last question, which is the one that the gateway is sent. The caller sets its survey id.
    Model::SurveyAnswerInput GetAnswers() const;

private:
    QList<SurveyQuestionWidget*> m_questionWidgets;
};

} // namespace Velmora::QEV::UI::Widget
