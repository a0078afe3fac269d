#include "QEV/Manager/CrashAttributes.h"

#include "Common/Manager/BacktraceManager.h"
#include "Platform/Core/Format.h"
#include "Platform/Data/TimeText.h"

namespace Velmora::QEV::Manager::CrashAttributes {

namespace {

using Attributes = QMap<QString, QString>;

void Set(const Attributes& attributes)
{
    if (auto* crashReports = Common::Manager::BacktraceManager::Instance())
        crashReports->SetAttributes(attributes);
}

QString RankText(const Model::Kid& kid)
{
    const auto [rank, level] = kid.GetRankAndLevel();
    return Format("({0}, {1})", rank ? rank->DisplayName : QString(),
                  level ? QString::number(level->Value) : QString());
}

QString CenterId(const auto& member)
{
    return member.Center ? member.Center->Id : QString();
}

} // namespace

void SetUser(const QString& userId, const QString& email)
{
    Set({{"user.email", email}, {"user.id", userId}});
}

void SetAccount(const Model::Account& account)
{
    Set({{"user.id", account.Id}, {"user.center.id", CenterId(account)}});
}

void SetKids(const DataManager::KidList& kids)
{
    Attributes attributes{{"user.kids.count", QString::number(kids.size())}};
    for (const auto& kid : kids) {
        const QString prefix = "user.kids." + kid->Id;
        attributes[prefix + ".center.id"] = CenterId(*kid);
        attributes[prefix + ".rank"] = RankText(*kid);
        attributes[prefix + ".start_date"] = FormatTime(kid->StartDate.value_or(QDateTime()), TimePattern::General);
    }
    Set(attributes);
}

void SetCurrentKid(const Model::Kid& kid)
{
    Set({{"kid.id", kid.Id}, {"kid.center.id", CenterId(kid)}, {"kid.rank", RankText(kid)}});
}

} // namespace Velmora::QEV::Manager::CrashAttributes
