/*
 * Bridges the gap between a finished sign-in and the first screen. It polls the backend and the
 * account's kids until the kids are there, shows the centre's name for a moment, then hands over
 * to the login screen's transition. A sign-out is looked for after each wait and ends the
 * sequence, and the two button handlers merely act on the backend whose state the waits watch.
 */
#include "QEV/UI/Screen/Login/QevLoginTransition.h"

#include "Platform/Async/Waits.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/CenterUtils.h"

namespace Velmora::QEV::UI::Screen {

Task<> QevLoginTransition::LoginCompleteTransition()
{
    auto* backend = Manager::NetworkManager::Instance();
    const auto signedOut = [backend] { return !backend->CurrentUser(); };

    m_centerNameText = QString();
    m_unreachable = false;
    // Until the parent tries again, or signs in with another address.
    while (!signedOut() && !Manager::DataManager::Instance()->AccountKids()) {
        co_await WaitUntil([&] {
            return signedOut() || Manager::DataManager::Instance()->AccountKids() || backend->ProfileUnreachable();
        });
        // A sign-out also ends the wait above, and must not bring up the offer to retry.
        m_unreachable = !signedOut() && backend->ProfileUnreachable();
        if (m_unreachable)
            co_await WaitUntil([&] { return signedOut() || !backend->ProfileUnreachable(); });
        m_unreachable = false;
    }
    if (signedOut())
        co_return;

    ShowCenterText(Util::CenterUtils::GetCenterNameForCurrentKid().trimmed());
    // The tweens are not awaited, so this delay includes them: by default 0.5 of the 2 seconds are
    // movement and 1.5 are rest.
    co_await WaitSeconds(m_delaySeconds);
    if (signedOut())
        m_centerNameText = QString();
    else
        co_await m_loginScreen->TransitionToFirstScreen();
}

void QevLoginTransition::TryAgain()
{
    Manager::NetworkManager::Instance()->RetryProfileLoad();
}

void QevLoginTransition::SignInWithAnotherAddress()
{
    Manager::NetworkManager::Instance()->KickUserToLogin(false);
}

void QevLoginTransition::ShowCenterText(const QString& centerName)
{
    // The label is optional in the template. Without it or a name nothing is shown, but the
    // caller's delay still runs.
    if (!m_centerNameLabel || centerName.isEmpty())
        return;

    m_centerNameText = centerName;
    Tweens::Kill(m_centerNameLabel);
    Tweens::Fade(m_centerNameLabel, 1, m_centerTextAnimDuration).From(0.0).SetEase(m_easeMethod);
    // Starts one label height above its resting place.
    Tweens::MoveY(m_centerNameLabel, 0, m_centerTextAnimDuration)
        .From(-m_centerNameLabel->height())
        .SetEase(m_easeMethod);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_QevLoginTransition.cpp"
