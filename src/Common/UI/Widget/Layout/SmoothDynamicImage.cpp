/*
 * Builds each picture change as one sequence: fade out, swap, ease the frame, fade in. The old
 * sequence is killed first, so its pending swap cannot replace the newer picture.
 */
#include "Common/UI/Widget/Layout/SmoothDynamicImage.h"

namespace Velmora::Common::UI::Widget {

void SmoothDynamicImage::SetTexture(const QImage& texture, bool fadeExisting)
{
    if (texture.isNull() || !IsAlive(m_rawImage) || !IsAlive(m_aspectRatioFitter))
        return;
    m_swap.Kill();
    m_swap = Tweens::Sequence(this);
    if (fadeExisting && m_rawImage->HasImage())
        m_swap.Append(Tweens::Fade(m_rawImage, 0, m_fadeDuration).SetEase(m_fadeEase));
    else
        m_rawImage->setOpacity(0);

    const double width = texture.width();
    const auto fit = [this, width](double height) { m_aspectRatioFitter->SetAspectRatio(width / height); };
    // The tween runs over heights for a fixed width: a 200 by 100 picture in a square frame goes
    // from 200 to 100, so the ratio goes from 1 to 2.
    m_swap.AppendCallback([this, texture] { m_rawImage->SetImage(texture); })
        .Append(Tweens::Number(this, width / m_aspectRatioFitter->AspectRatio(), texture.height(), m_fitDuration, fit)
                    .SetEase(m_fitEase))
        .Append(Tweens::Fade(m_rawImage, 1, m_fadeDuration).SetEase(m_fadeEase));
}

} // namespace Velmora::Common::UI::Widget

#include "moc_SmoothDynamicImage.cpp"
