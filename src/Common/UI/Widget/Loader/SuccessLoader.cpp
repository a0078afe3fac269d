/*
 * Swaps two pictures, the loader and the success icon, and records which one is current. While
 * nothing is recorded, Show and Hide act on the loader.
 */
#include "Common/UI/Widget/Loader/SuccessLoader.h"

#include "Common/UI/Widget/Loader/ScaleFade.h"

namespace Velmora::Common::UI::Widget {

void SuccessLoader::SetSuccess(bool success)
{
    // An unset state differs from both values, so the first call animates even for false.
    if (std::exchange(m_isSuccess, success) == success)
        return;
    Animate(Picture(!success), false);
    Animate(Picture(success), true);
}

void SuccessLoader::ForceState(bool success)
{
    ScaleFade::Set(Picture(!success), false, m_normalScale);
    ScaleFade::Set(Picture(success), true, m_normalScale);
}

void SuccessLoader::ForceHide()
{
    ScaleFade::Set(m_loader, false, m_normalScale);
    ScaleFade::Set(m_successIcon, false, m_normalScale);
    // Lets the next SetSuccess animate even if it repeats the last value.
    m_isSuccess.reset();
}

void SuccessLoader::Show()
{
    Animate(Picture(m_isSuccess.value_or(false)), true);
}

void SuccessLoader::Hide()
{
    Animate(Picture(m_isSuccess.value_or(false)), false);
}

void SuccessLoader::Animate(QQuickItem* picture, bool shown)
{
    ScaleFade::Animate(picture, shown, m_normalScale, shown ? m_fadeInDuration : m_fadeOutDuration, m_easeMethod);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_SuccessLoader.cpp"
