/*
 * Runs the show and hide animations of dialogs and tells the parent dialog when each has ended.
 * The tweened variants hand a tween to `Play`, which replaces the running one, while the animator
 * variant flips a property and leaves the report to the template. The report matters because a
 * dialog that is hiding waits for it before it becomes invisible.
 */
#include "Common/UI/Behavior/ShowHide/DialogShowHide.h"

#include "Common/UI/Dialog/AbstractDialog.h"
#include "Platform/Device/Display.h"

namespace Velmora::Common::UI::Behavior {

void AbstractDialogShowHide::ReportEnd(bool shown) const
{
    // The cast yields null for a parent that is not a dialog, and then nothing is reported.
    if (auto* dialog = qobject_cast<Dialog::AbstractDialog*>(parent()); IsAlive(dialog))
        shown ? dialog->OnFinishedShowing() : dialog->OnFinishedHiding();
}

void AbstractDialogShowHide::Play(const Tween& tween, bool show)
{
    // The earlier tween is killed first, so that a hide begun during a show does not compete with
    // it for the same property.
    std::exchange(m_tween, tween).Kill();
    if (!tween.IsActive())
        return ReportEnd(show);
    tween.OnComplete([this, show] { ReportEnd(show); });
}

void AnimatorShowHide::Set(bool show)
{
    // Setting an unchanged value would start no animation and so bring no report; the end is
    // reported here instead.
    if (!m_animator || m_animator->property("bShow") == show)
        return ReportEnd(show);
    m_animator->setProperty("bShow", show);
}

void FadeInShowHide::OnCreated()
{
    // Starts transparent, so that the content does not flash up before the first fade.
    if (m_canvasGroup)
        m_canvasGroup->setOpacity(0);
}

void FadeInShowHide::Show()
{
    Play(Tweens::Fade(m_canvasGroup, 1, m_duration).From(0).SetEase(m_showEase), true);
}

void FadeInShowHide::Hide()
{
    // Has no `From`, unlike showing: a hide that interrupts a show goes on from the opacity
    // reached.
    Play(Tweens::Fade(m_canvasGroup, 0, m_duration).SetEase(m_hideEase), false);
}

void PopupShowHide::Show()
{
    Play(Tweens::Scale(m_content, m_endScale, m_duration).From(0).SetEase(m_showEase), true);
}

void PopupShowHide::Hide()
{
    Play(Tweens::Scale(m_content, 0, m_duration).SetEase(m_hideEase), false);
}

void DrawerShowHide::OnCreated()
{
    if (!m_drawerContent || !m_drawerContent->parentItem())
        return;
    // The position depends on the sizes of both the content and its parent, so a change of either
    // places the drawer anew.
    for (QQuickItem* item : {m_drawerContent, m_drawerContent->parentItem()}) {
        connect(item, &QQuickItem::widthChanged, this, &DrawerShowHide::Place);
        connect(item, &QQuickItem::heightChanged, this, &DrawerShowHide::Place);
    }
    Place();
}

void DrawerShowHide::Show()
{
    // Sideways drawers start each show from outside the edge; the others go on from where they
    // are.
    if (m_direction == Direction::Right || m_direction == Direction::Left)
        m_openness = 0;
    Slide(true);
}

void DrawerShowHide::Slide(bool show)
{
    const auto move = [this](double openness) {
        m_openness = std::clamp(openness, 0.0, 1.0);
        Place();
    };
    // The duration does not depend on the distance left: at a speed of 2 each slide takes half a
    // second, even from halfway.
    Play(Tweens::Number(m_drawerContent, m_openness, show ? 1 : 0, 1 / m_speed, move).SetEase(m_curve), show);
}

void DrawerShowHide::Place()
{
    const QQuickItem* frame = m_drawerContent->parentItem();
    if (!frame)
        return;
    // A 300 wide drawer on the right of a 1000 wide frame, without offsets, has x = 1000 at
    // openness 0, 850 at 0.5 and 700 at 1. On the left it goes from -300 to 0.
    const auto travel = [this](double size) { return m_openness * (size + m_targetPosOffset + SafeAreaOffset()); };
    const QSizeF size = m_drawerContent->size();
    switch (m_direction) {
    case Direction::Right:
        return m_drawerContent->setX(frame->width() - travel(size.width()));
    case Direction::Left:
        return m_drawerContent->setX(travel(size.width()) - size.width());
    case Direction::Bottom:
        return m_drawerContent->setY(frame->height() - travel(size.height()));
    case Direction::Top:
        return m_drawerContent->setY(travel(size.height()) - size.height());
    }
}

double DrawerShowHide::SafeAreaOffset() const
{
    if (!m_adjustForSafeArea)
        return 0;
    const QMarginsF insets = Device::Display::Instance().SafeAreaInsets();
    // The insets stand in the order of the `Direction` values, which index them; a change to the
    // enum must be made here too.
    return std::array{insets.right(), insets.left(), insets.bottom(), insets.top()}[static_cast<size_t>(m_direction)];
}

} // namespace Velmora::Common::UI::Behavior

#include "moc_DialogShowHide.cpp"
