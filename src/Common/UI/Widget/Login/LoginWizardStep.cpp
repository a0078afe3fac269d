/*
 * Fills the placeholders in the steps' texts, the address from the wizard and the lifetime of a
 * code from the backend's configuration.
 */
#include "Common/UI/Widget/Login/LoginWizardStep.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Model/CommonConfig.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Common/Util/TimeUtils.h"
#include "Platform/Scene/Text/Labels.h"

namespace Velmora::Common::UI::Widget {

QString LoginWizardStep::WithEmail(QString text) const
{
    return text.replace(m_emailKey, Labels::Isolate(m_wizard->LastSentEmailAddress()));
}

QString LoginWizardStep::WithTimeLimit(QString text) const
{
    const auto limit
        = Manager::CommonNetworkManager::CommonInstance()->GetConfigValue(Model::CommonConfig::OtpExpirationMinutes);
    // A setting that is no number must not stand between a parent and the sign-in.
    const double minutes = std::clamp(limit.StringValue().toDouble(), 0.0, double(INT_MAX));
    // Fractions are cut off, so "90.5" gives the text for 90 minutes. "0.5" and "abc", which
    // converts to 0, make the whole text empty instead of naming no time. The upper bound keeps
    // the conversion to `int` in range.
    return minutes >= 1
               ? text.replace(m_timeKey, Util::TimeUtils::HoursAndMinutesStringFromMinutes(int(minutes), " and "))
               : QString();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardStep.cpp"
