/*
 * Shows a trophy as a medal with its texts, and animates medals and placeholders into view. Init
 * sets the texts at once and the picture when it has loaded, and a click logs an event and queues
 * the detail dialog for the stored trophy. Both kinds of cell enter through Pop, after TweenIn has
 * stopped the entrance that was still running.
 */
#include "QEV/UI/Widget/Trophy/TrophyWidget.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/TimeText.h"
#include "Platform/Device/System.h"
#include "QEV/UI/Dialog/Trophy/TrophyDetailDialog.h"
#include "QEV/Util/QevAnalyticUtils.h"

#include <QMetaEnum>

namespace Velmora::QEV::UI::Widget {

namespace {

/// The part of a trophy picture that is shown, for a picture of `PictureSide` pixels each way.
constexpr QRect trophyImageRect(95, 0, 835, 1024);
constexpr double PictureSide = 1024;

// Scales the crop to the picture's real size, each axis by its own factor. A picture of 512 pixels
// each way has a factor of 0.5, so the left edge of 95 becomes 47.5 and the width of 835 becomes
// 417.5, before rounding to whole pixels.
QImage Trimmed(const QImage& picture)
{
    const auto toPicture = QTransform::fromScale(picture.width() / PictureSide, picture.height() / PictureSide);
    return picture.copy(toPicture.mapRect(trophyImageRect));
}

/// Grows the item from nothing to `peak`, then lets it settle.
Tween Pop(QQuickItem* item, float duration, float delay, double peak, QEasingCurve growth, QEasingCurve settling)
{
    // Set at once rather than by the sequence, so that the item does not show at full size during
    // the delay.
    item->setScale(0);
    // Growth and settling take half the duration each, so a delay of 0.5 and a duration of 1 end
    // at 1.5.
    return Tweens::Sequence(item)
        .AppendInterval(delay)
        .Append(Tweens::Scale(item, peak, duration / 2).SetEase(growth))
        .Append(Tweens::Scale(item, 1, duration / 2).SetEase(settling));
}

} // namespace

Task<> TrophyWidget::Init(Model::Trophy trophy, TrophyWidgetLayout layout, TrophyContainer containerType,
                          bool clickable, bool justEarned, QColor textColor)
{
    m_container = containerType;
    SetDetailsLayout(layout);
    const auto definition = trophy.FullDefinition();
    const auto appearance = definition ? definition->Appearance : nullptr;
    if (!appearance) {
        Log::Warning("No trophy appearance data found");
        co_return;
    }

    // The texts do not wait for the picture, which may be slow or never come.
    m_trophy = trophy;
    m_justEarned = justEarned;
    // An invalid colour or transparent black counts as none given, and m_textColor stays as it
    // was.
    if (textColor.isValid() && textColor.rgba() != 0) {
        m_textColor = textColor;
        emit textColorChanged();
    }
    m_trophyName = appearance->DisplayName;
    m_trophyDetails = appearance->DetailText;
    if (trophy.UnlockedAt)
        m_trophyEarnedDate = Format("Earned <b>{0}</b>", FormatTime(*trophy.UnlockedAt, "MM/dd/yyyy"));
    // Set after m_trophy, whose Definition a click dereferences.
    m_clickable = clickable;

    // A picture that the appearance already holds is used without a wait.
    if (appearance->Texture.isNull())
        co_await appearance->GetTexture();
    // Checked again because the load can fail, in which case the texts stand without a new
    // picture.
    if (!appearance->Texture.isNull())
        m_imageTrimmed = Trimmed(appearance->Texture);
}

void TrophyWidget::SetDetailsLayout(TrophyWidgetLayout layout)
{
    // NoDetail clears both flags and FullDetail sets both; another layout shows the details
    // without the date.
    m_detailsShown = layout != TrophyWidgetLayout::NoDetail;
    m_dateShown = layout == TrophyWidgetLayout::FullDetail;
}

Tween TrophyWidget::TweenIn(float duration, float delay)
{
    // Two sequences running at once would both set the scale of the same item.
    m_curSequence.Kill();
    return m_curSequence = Pop(m_medal, duration, delay, 1.2, QEasingCurve::OutCubic, QEasingCurve::OutBack);
}

void TrophyWidget::OnClicked()
{
    if (!m_clickable)
        return;
    Util::QevAnalyticUtils::LogEvent(
        "trophy_viewed", {{"trophy_id", m_trophy.Definition->Id},
                          {"trophy_name", *m_trophyName},
                          {"unlocked_at", Device::GeneralDateTimeText(m_trophy.UnlockedAt.value_or(QDateTime()))},
                          {"container", QMetaEnum::fromType<TrophyContainer>().valueToKey(int(m_container))}});
    // The view is logged even if no dialog comes back from the queue.
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::TrophyDetailDialog>()) {
        dialog->Init(m_trophy, m_justEarned);
        // Trophies are shown for the current kid only.
        dialog->BelongToKid();
    }
}

Tween TrophyPlaceholder::TweenIn(float duration, float delay)
{
    // Same steps as for a medal, but with a lower peak, 1.1 instead of 1.2, and an elastic
    // settling.
    m_curSequence.Kill();
    return m_curSequence = Pop(m_content, duration, delay, 1.1, QEasingCurve::OutQuad, QEasingCurve::OutElastic);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TrophyWidget.cpp"
