/*
 * Fills in the streak popup's texts and runs the caller's callback on closing.
 */
#include "QEV/UI/Dialog/Trophy/StreakIncreaseDialog.h"

#include "Platform/Core/Format.h"

namespace Velmora::QEV::UI::Dialog {

void StreakIncreaseDialog::Init(int increase, std::function<void()> buttonCallback)
{
    m_onClose = std::move(buttonCallback);
    m_subtitle = increase > 1 ? "Classes completed" : "Class complete";
    m_streakIncrease = Format("+{0} streak", increase);
}

void StreakIncreaseDialog::OnClose()
{
    // Empties the member before the call, so a callback that leads back here does not run again.
    if (const auto callback = std::exchange(m_onClose, {}))
        callback();
    CloseDialog();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_StreakIncreaseDialog.cpp"
