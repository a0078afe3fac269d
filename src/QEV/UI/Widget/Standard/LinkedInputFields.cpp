/*
 * Joins several text inputs into one code entry by moving the focus between them. The template
 * reports each change by index; the focus then goes back, on to the first gap, or, with no gap
 * left, the joined text goes to the callback. The list of fields is read anew from the parent item
 * each time, so none is stored.
 */
#include "QEV/UI/Widget/Standard/LinkedInputFields.h"

#include "Platform/Async/Waits.h"
#include "Platform/Scene/Layout/Items.h"

#include <stdexcept>

namespace Velmora::QEV::UI::Widget {

namespace {

QString TextOf(const QQuickItem* field)
{
    return field->property("text").toString();
}

} // namespace

void LinkedInputFields::SetOnFilledCallback(std::function<void(const QString&)> callback)
{
    m_onFilledCallback = std::move(callback);
}

QList<QQuickItem*> LinkedInputFields::Fields() const
{
    QList<QQuickItem*> fields = ChildItemsOf<QQuickItem>(m_linkedInputFields);
    // Compared by name because Qt keeps this class in its private headers. Other children, such as
    // separators, do not count in the field indexes.
    fields.removeIf([](const QQuickItem* item) { return !item->inherits("QQuickTextInput"); });
    return fields;
}

QQuickItem* LinkedInputFields::FirstEmptyField() const
{
    for (QQuickItem* field : Fields()) {
        if (TextOf(field).isEmpty())
            return field;
    }
    return nullptr;
}

QString LinkedInputFields::GetInputContent() const
{
    QString content;
    // Gaps leave no mark: "1", "" and "3" give "13".
    for (const QQuickItem* field : Fields())
        content += TextOf(field);
    return content;
}

Task<> LinkedInputFields::Clear()
{
    for (QQuickItem* field : Fields()) {
        field->setProperty("text", QString());
        field->setFocus(false);
        field->setEnabled(false);
    }
    co_await NextFrame();
    // Asked for again, since the fields may have changed during the wait.
    for (QQuickItem* field : Fields())
        field->setEnabled(true);
}

void LinkedInputFields::OnFieldFilled(int filledIndex)
{
    const QList<QQuickItem*> fields = Fields();
    // With "1", "2" and an empty third field, index 2 focuses the second field and empties it.
    // Index 0 has nothing before it and falls through to the first empty field.
    if (filledIndex > 0 && filledIndex < fields.size() && TextOf(fields[filledIndex]).isEmpty()) {
        fields[filledIndex - 1]->forceActiveFocus();
        fields[filledIndex - 1]->setProperty("text", QString());
    } else if (QQuickItem* empty = FirstEmptyField()) {
        empty->forceActiveFocus();
    } else if (const auto callback = m_onFilledCallback) {
        callback(GetInputContent());
    }
}

Task<> LinkedInputFields::OnFieldsTapped()
{
    // Without this check `constLast` would run on an empty list.
    if (Fields().isEmpty())
        throw std::logic_error("Linked input fields list is not valid.");
    (FirstEmptyField() ? FirstEmptyField() : Fields().constLast())->forceActiveFocus();
    co_return;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_LinkedInputFields.cpp"
