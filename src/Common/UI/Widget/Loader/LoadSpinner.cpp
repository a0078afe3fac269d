/*
 * Shows the spinner after a delay and hides it without one, ignoring calls that repeat the state.
 */
#include "Common/UI/Widget/Loader/LoadSpinner.h"

#include "Common/UI/Widget/Loader/ScaleFade.h"

namespace Velmora::Common::UI::Widget {

void LoadSpinner::SetLoading(bool loading)
{
    // An unset state equals neither value, so the first call always animates.
    if (std::exchange(m_isLoading, loading) == loading)
        return;
    ScaleFade::Animate(m_img, loading, m_normalScale, loading ? m_fadeInDuration : m_fadeOutDuration, m_animationCurve)
        .SetDelay(loading ? m_delayBeforeShow : 0);
}

void LoadSpinner::ForceState(bool loading)
{
    m_isLoading = loading;
    ScaleFade::Set(m_img, loading, m_normalScale);
}

void LoadSpinner::OnCreated()
{
    // Tests whether a state was set, not its value, so an earlier SetLoading(true) is not undone.
    if (!m_isLoading && m_img)
        ForceState(false);
}

void LoadSpinner::OnEnabled()
{
    if (m_playOnActive)
        SetLoading(true);
}

void LoadSpinner::OnDisabled()
{
    if (m_playOnActive)
        SetLoading(false);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoadSpinner.cpp"
