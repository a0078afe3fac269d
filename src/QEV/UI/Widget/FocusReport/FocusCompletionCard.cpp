/*
 * Shows a badge that grows into view once and shares a picture of it. CaptureAndShare waits for
 * TextureCapture, which grabs the window at the end of a frame and cuts out its target; a null
 * picture is not shared.
 */
#include "QEV/UI/Widget/FocusReport/FocusCompletionCard.h"

#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Util/ImageUtils.h"

#include <QQuickWindow>

namespace Velmora::QEV::UI::Widget {

Task<QImage> TextureCapture::CaptureTexture()
{
    co_await EndOfFrame();
    QQuickWindow* window = m_target->window();
    if (!window || window->width() <= 0)
        co_return QImage();
    const QImage screen = window->grabWindow();
    // The grab may have more pixels than the window has units: 800 pixels for a width of 400 give
    // a factor of 2. The area is scaled by it and then limited to the grabbed image.
    const double pixels = double(screen.width()) / window->width();
    const QRectF area = m_target->mapRectToScene(m_target->boundingRect());
    const QRect cut = QRectF(area.topLeft() * pixels, area.size() * pixels).toRect() & screen.rect();
    co_return cut.isEmpty() ? QImage() : screen.copy(cut).convertToFormat(QImage::Format_RGB888);
}

void FocusCompletionCard::Init(const QString& title, int ranking, const Util::PillarColorSet& colors)
{
    m_focusTitle = title;
    m_rankingText = Format("Top {0}%", ranking);
    m_color = colors.Primary;
    // Hidden at scale 0 until TweenIn has run. After that a new Init keeps the full size, since
    // TweenIn won't enlarge it again.
    m_content->setScale(m_hasTweened ? 1 : 0);
}

void FocusCompletionCard::TweenIn()
{
    if (!std::exchange(m_hasTweened, true))
        Tweens::Scale(m_content, 1, m_duration).From(0.0).SetEase(QEasingCurve::OutBack);
}

Task<> FocusCompletionCard::CaptureAndShare()
{
    const QImage picture = co_await m_capture->CaptureTexture();
    if (!picture.isNull())
        Util::ImageUtils::ShareImage(picture, "focus_celebration_badge", "focus_celebration");
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FocusCompletionCard.cpp"
