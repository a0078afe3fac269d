#pragma once

#include "Common/Model/Assessment.h"
#include "Platform/Async/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// What the choices of a question report to.
class IAnswerReceiver {
public:
    virtual Task<> Button_Answer(Common::Model::AssessmentAnswer answer) = 0;

    /// False from a tap on a choice until the next question is ready.
    bool IsNavigationAllowed = false;

protected:
    ~IAnswerReceiver() = default;
};

/// One choice of a question.
class AnswerWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, selectedFadeDuration)
    VIEW_STATE(QString, label)
    /// How far the colours have turned to those of a selected choice, from 0 to 1.
    VIEW_STATE(double, selection)

public:
    using Component::Component;

    /// `screen` must outlive the widget.
    void Init(const Common::Model::AssessmentAnswer& answer, IAnswerReceiver* screen);
    Q_INVOKABLE Velmora::Task<> Button_Answer();

private:
    Task<> SetSelectedState();

    IAnswerReceiver* m_screen = nullptr;
    Common::Model::AssessmentAnswer m_answer;
    bool m_selected = false;
};

/// One question of the assessment, with its picture and its choices.
class QuestionWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, answerContainer)
    TEMPLATE_PART(QQmlComponent*, answerPrefab)
    VIEW_STATE(int, pillar)
    VIEW_STATE(QString, pillarLabel)
    VIEW_STATE(QString, questionText)
    /// Null for the template's own picture.
    VIEW_STATE(QImage, picture)

public:
    using Component::Component;

    void Init(const Common::Model::Question& question, IAnswerReceiver* screen);
    Task<> SetupQuestion(Common::Model::Question question);
    void SetupTexture(const QImage& texture) { m_picture = texture; }

private:
    IAnswerReceiver* m_screen = nullptr;
    int m_newestSetup = 0;
};

} // namespace Velmora::QEV::UI::Widget
