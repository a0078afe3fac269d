#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Properties.h"
#include "QEV/Model/GraphQL/Survey.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Widget {

/// Base of the ways to answer a survey question. Every change of an answer is announced by a `SurveySelectedEvent`.
class BaseInputWidget : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    /// The chosen options, or the text that was typed. Empty while there is no answer.
    virtual std::vector<Model::MultipleChoice> GetSelectedValue() const = 0;
};

/// One choice of a multiple-choice or rating question.
class MultipleChoiceAnswerOption : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Icon names by position; later options share the last.
    TEMPLATE_SETTING(QStringList, iconSprites)
    VIEW_STATE(QString, text)
    VIEW_STATE(QString, icon)
    VIEW_STATE(bool, isOn)
    VIEW_STATE(bool, locked)
    VIEW_STATE(bool, exclusive)

public:
    using Component::Component;

    void Init(const Model::MultipleChoice& choice, int index, bool isExclusive, bool selected, bool isLocked);
    Q_INVOKABLE void OnTapped();
    void OnValueChanged(bool on);
    Model::MultipleChoice GetValue() const { return m_choice; }

signals:
    /// Just before a tap switches the option on.
    void choosing();

private:
    Model::MultipleChoice m_choice;
};

/// A list of options, of which one or, if the question allows it, several can be on.
class MultipleChoiceAnswerInputWidget : public BaseInputWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQmlComponent*, optionPrefab)
    TEMPLATE_SETTING(QQuickItem*, answersContainer)

public:
    using BaseInputWidget::BaseInputWidget;

    void Init(const Model::AnswerComponent& component, const std::optional<QString>& selectedText, bool locked);
    /// For a signature, which has no options and counts as given.
    void Init();
    std::vector<Model::MultipleChoice> GetSelectedValue() const override;

private:
    void SwitchAllOff();
};

/// A field for a whole number, which it keeps within the question's bounds.
class NumericInputWidget : public BaseInputWidget {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, placeholderText)

public:
    using BaseInputWidget::BaseInputWidget;

    void Init(const Model::AnswerComponent& component);
    /// Takes what is in the field, and gives what the field is to show.
    Q_INVOKABLE QString CheckInputToValues(const QString& typed, bool finished);
    std::vector<Model::MultipleChoice> GetSelectedValue() const override;

private:
    std::optional<int> m_value;
    int m_minValue = std::numeric_limits<int>::min();
    int m_maxValue = std::numeric_limits<int>::max();
};

} // namespace Velmora::QEV::UI::Widget
