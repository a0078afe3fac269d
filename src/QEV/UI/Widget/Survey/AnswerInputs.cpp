/*
 * Lets a survey question be answered by switching options on and off or by typing a number, and
 * publishes an event as the answer changes. Options hold their own on state, and the list reads it
 * from them on demand. In a list with a single answer, an option has the others cleared before it
 * goes on.
 */
#include "QEV/UI/Widget/Survey/AnswerInputs.h"

#include "Common/Manager/EventManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Event/Events.h"

namespace Velmora::QEV::UI::Widget {

namespace {

void Announce(bool selected)
{
    Common::Manager::EventManager::Publish(Event::SurveySelectedEvent(selected));
}

} // namespace

void MultipleChoiceAnswerOption::Init(const Model::MultipleChoice& choice, int index, bool isExclusive, bool selected,
                                      bool isLocked)
{
    m_choice = choice;
    m_text = choice.Text;
    // With 3 icons, index 4 takes the one at 2. With none, the position is -1, for which value()
    // gives an empty string.
    m_icon = m_iconSprites.value(std::min<qsizetype>(index, m_iconSprites.size() - 1));
    m_exclusive = isExclusive;
    m_locked = isLocked;
    OnValueChanged(selected);
}

void MultipleChoiceAnswerOption::OnTapped()
{
    if (locked() || (isOn() && exclusive()))
        return;
    // The list responds by switching off every option, so this has to come before the option goes
    // on, or it would be cleared too.
    if (!isOn())
        emit choosing();
    OnValueChanged(!isOn());
}

void MultipleChoiceAnswerOption::OnValueChanged(bool on)
{
    if (on == isOn())
        return;
    Log::Info(Format("Value={0}", on));
    m_isOn = on;
    Announce(on);
}

void MultipleChoiceAnswerInputWidget::Init(const Model::AnswerComponent& component,
                                           const std::optional<QString>& selectedText, bool locked)
{
    // A question that states no limit takes one answer.
    const bool exclusive = component.MaxSelectionCount.value_or(1) <= 1;
    int index = 0;
    for (const Model::MultipleChoice& choice : component.Choices) {
        auto* option = Instantiate<MultipleChoiceAnswerOption>(m_optionPrefab, m_answersContainer);
        option->Init(choice, index++, exclusive, selectedText == choice.Text, locked);
        if (exclusive)
            connect(option, &MultipleChoiceAnswerOption::choosing, this,
                    &MultipleChoiceAnswerInputWidget::SwitchAllOff);
    }
}

void MultipleChoiceAnswerInputWidget::Init()
{
    Announce(true);
}

void MultipleChoiceAnswerInputWidget::SwitchAllOff()
{
    for (auto* option : ChildItemsOf<MultipleChoiceAnswerOption>(m_answersContainer))
        option->OnValueChanged(false);
}

std::vector<Model::MultipleChoice> MultipleChoiceAnswerInputWidget::GetSelectedValue() const
{
    std::vector<Model::MultipleChoice> chosen;
    for (const auto* option : ChildItemsOf<MultipleChoiceAnswerOption>(m_answersContainer)) {
        if (option->isOn())
            chosen.push_back(option->GetValue());
    }
    return chosen;
}

void NumericInputWidget::Init(const Model::AnswerComponent& component)
{
    m_placeholderText = "Enter a number";
    m_minValue = component.Minimum.value_or(m_minValue);
    m_maxValue = component.Maximum.value_or(m_maxValue);
}

// With bounds 10 and 100, "1" is no answer until finished, then becomes 10, while "250" becomes
// 100 at once. With bounds 10 and 15, "2" cannot grow to fit, as 20 is too much, so it turns into
// 10 at once. Text that is not an int stays as typed, without an answer.
QString NumericInputWidget::CheckInputToValues(const QString& typed, bool finished)
{
    bool isNumber = false;
    const int number = typed.toInt(&isNumber);
    // With a minimum of 10, a "1" may be the start of "15": it stays, and is no answer yet.
    const bool mayGrow = !finished && number > 0 && number < m_minValue && qint64(number) * 10 <= m_maxValue;
    m_value.reset();
    if (isNumber && !mayGrow)
        m_value = number > m_maxValue ? m_maxValue : std::max(number, m_minValue);
    Announce(m_value.has_value());
    return m_value ? QString::number(*m_value) : typed;
}

std::vector<Model::MultipleChoice> NumericInputWidget::GetSelectedValue() const
{
    if (!m_value)
        return {};
    // The number travels as text, which the question widget parses again.
    return {Model::MultipleChoice{{}, QString::number(*m_value)}};
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AnswerInputs.cpp"
