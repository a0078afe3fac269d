/*
 * Shows an activity's state as one of three tags, and a pillar or sub-pillar as a coloured name.
 * The SetPillar overloads decide whether the tag is visible and what it says, then leave colour,
 * icon and text to Show.
 */
#include "QEV/UI/Widget/Focus/FocusTags.h"

#include "QEV/Util/ColorUtil.h"

namespace Velmora::QEV::UI::Widget {

using Common::Model::Pillar;
using Model::ActivityState;

void ActivityStatusTagWidget::SetState(ActivityState activityState, const QString& notAvailableMessage)
{
    // This can hide the widget but doesn't show it again for another state, so whoever reuses it
    // sets the visibility first.
    if (activityState == ActivityState::NotAvailable && !m_showWhenNotAvailable)
        setVisible(false);
    m_notAvailableText = notAvailableMessage;
    m_notAvailableTag = activityState == ActivityState::NotAvailable;
    m_inProgressTag = activityState == ActivityState::InProgress;
    m_completeTag = activityState == ActivityState::Completed;
}

void PillarTagWidget::SetPillar(const std::optional<Model::FocusPillar>& pillar)
{
    setVisible(pillar.has_value());
    if (pillar)
        Show(pillar->DisplayName, pillar->Type, pillar->Type);
}

void PillarTagWidget::SetPillar(const std::optional<Model::FocusSubpillar>& subpillar)
{
    setVisible(subpillar.has_value());
    // A sub-pillar borrows the colours of its pillar, if it has one, but gets no icon.
    if (subpillar)
        Show(subpillar->DisplayName, subpillar->Pillar ? subpillar->Pillar->Type : Pillar::None, Pillar::None);
}

void PillarTagWidget::SetPillar(Pillar pillar, const std::optional<QString>& displayText)
{
    setVisible(pillar != Pillar::None);
    // The default name is looked up by the enum's number, so this list must keep the order of
    // Pillar. A number outside the list gives an empty name.
    if (pillar != Pillar::None)
        Show(displayText.value_or(QStringList{"Mental", "Physical", "Character"}.value(int(pillar))), pillar, pillar);
}

void PillarTagWidget::SetColors(const QColor& tint)
{
    if (m_changeColor)
        m_color = tint;
}

void PillarTagWidget::Show(const QString& name, Pillar colors, Pillar icon)
{
    const Util::PillarColorSet* set = Util::ColorUtil::GetFocusColorSetFromPillar(colors);
    SetColors(set ? set->Primary : Util::ColorUtil::VelmoraBlue);
    m_characterIcon = icon == Pillar::Character;
    m_physicalIcon = icon == Pillar::Physical;
    m_mentalIcon = icon == Pillar::Mental;
    m_text = name;
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FocusTags.cpp"
