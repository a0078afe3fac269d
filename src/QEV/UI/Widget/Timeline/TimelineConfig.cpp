/*
 * Turns a timeline event into the look and texts of its card. GetDataForEvent takes the first
 * payload that is set and hands it to a builder, which starts from a look in the template's maps
 * and fills in the texts. An event with none of these payloads gets its date and no shield, and
 * attendance and challenge events also get an encouragement picked by their timestamp. The
 * builders work on the event itself, so its milestones come back sorted and its ranks may come
 * back resolved.
 */
#include "QEV/UI/Widget/Timeline/TimelineConfig.h"

#include "Common/Config/RankConfig.h"
#include "Common/Util/TimelineUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/KidUtils.h"
#include "QEV/Util/Timeline/TimelineItems.h"

#include <random>

namespace Velmora::QEV::UI::Widget {

using namespace Common::Model;
using Common::Util::TimelineCardType;
using Common::Util::TimelineEventType;
using namespace Common::Util::TimelineUtils;

namespace {

/// For the sentences of the cards.
QString KidName()
{
    // Without a selected kid the name is empty, and the sentences are still built around it.
    const auto kid = Manager::DataManager::SelectedKid();
    return Labels::Isolate(kid ? kid->FirstName : QString());
}

// A missing key keeps a harmless default, a transparent colour or an empty sprite map. A setting
// that was not found at all therefore reads as a look without a shield.
LoadingCardSettingData ReadLook(const QVariant& setting)
{
    const QVariantMap look = setting.toMap();
    const auto color = [&](const char* key) { return look.value(key, QColor(Qt::transparent)).value<QColor>(); };
    LoadingCardSettingData data;
    data.shieldSprite = look["sprite"].toMap();
    data.backgroundColor1 = color("backgroundColor1");
    data.backgroundColor2 = color("backgroundColor2");
    data.textColor = color("textColor");
    return data;
}

} // namespace

LoadingCardSettingData TimelineConfig::GetDataForEvent(TimelineEvent& event) const
{
    // The order of the checks decides if more than one payload is set: advancement, coach award,
    // parent award, then milestone.
    auto& payload = event.TimelineEventData;
    if (payload.Advancement)
        return ForAdvancement(*payload.Advancement);
    if (payload.CoachAward)
        return ForAward(TimelineCardType::CoachAward, CoachAwardTypeToReadableString(payload.CoachAward->AwardType),
                        "You received a Coach award for {0}!");
    if (payload.ParentAward)
        return ForAward(TimelineCardType::ParentAward, ParentAwardToReadableString(payload.ParentAward->AwardType),
                        "Your parent received an award for {0}!");
    if (payload.Milestone)
        return ForMilestones(payload.Milestone->CombinedEventMilestones);

    LoadingCardSettingData data;
    data.bottomText = Util::TimelineItems::ShownDate(event, "MM/dd/yyyy");
    if (event.TimelineEventType == TimelineEventType::Attendance
        || event.TimelineEventType == TimelineEventType::Challenge) {
        data.textColor = Qt::white;
        data.footerText = Encouragement(event.Timestamp);
    } else {
        Log::Warning("Unknown event type");
    }
    return data;
}

LoadingCardSettingData TimelineConfig::AwardLook(TimelineCardType type) const
{
    return ReadLook(m_awardSettings[EnumName(type)]);
}

LoadingCardSettingData TimelineConfig::ForAdvancement(AdvancementEvent& advancement) const
{
    // Read while the rank list was missing, the ranks have only their names until it is there.
    const bool rankKnown = advancement.ResolveRanks();
    // Taken after ResolveRanks, which can put the rank list's own rank into the event.
    const RankPtr rank = advancement.NewRank;
    // A rank without an entry of its own takes the "default" look, as does one that is missing or
    // not resolved yet.
    auto data = ReadLook(m_ranksSettings.value(rank && rankKnown ? rank->Name : QString(), m_ranksSettings["default"]));
    // Overrides the colour that came with the look's sprite; without a rank colour the sprite
    // stays as it was read.
    if (const auto color = rankKnown ? Common::Config::RankConfig::Default().GetRankColorForRank(rank) : std::nullopt)
        data.shieldSprite["color"] = *color;

    // By name: ranks read from the cache file are objects of their own.
    if (!rank || (advancement.OldRank && advancement.OldRank->Name == rank->Name)) {
        // Also reached when the event has no new rank. For a NewLevel of 12, bottomText is "Level
        // 12" and the footer says "You're now at Level 12."
        data.topText = "You Leveled Up!";
        data.bottomText = Format("Level {0}", advancement.NewLevel);
        data.footerText = Format("You're now at {0}. Keep it up, {1}!", data.bottomText, KidName());
    } else if (!rankKnown) {
        data.topText = "You Ranked Up!";
        // DisplayName is not read here, because an unresolved rank has no more than its name.
        data.bottomText = Util::KidUtils::RankNotKnownYet;
        data.footerText = Format("You ranked up. Great work {0}!", KidName());
    } else {
        data.topText = "You Ranked Up!";
        data.bottomText = rank->DisplayName;
        data.footerText = Format("You ranked up to {0}. Great work {1}!", Labels::Isolate(data.bottomText), KidName());
    }
    return data;
}

LoadingCardSettingData TimelineConfig::ForAward(TimelineCardType type, const QString& name, const QString& footer) const
{
    auto data = AwardLook(type);
    data.topText = "Good work!";
    data.bottomText = name;
    // The name appears twice on the card: alone in bottomText and in place of the footer's {0}.
    data.footerText = Format(footer, name);
    return data;
}

LoadingCardSettingData TimelineConfig::ForMilestones(std::vector<Milestone>& milestones) const
{
    // Sorting lets the lowest milestone decide the main look, and puts equal ones side by side,
    // which the comparison with the previous entry below depends on.
    std::ranges::sort(milestones);
    LoadingCardSettingData data;
    // Calling front() on an empty vector is undefined, so an empty list goes on as Unspecified.
    const Milestone first = milestones.empty() ? Milestone::Unspecified : milestones.front();
    if (const auto type = ConvertMilestoneToTimelineCardType(first))
        data = AwardLook(*type);
    else
        Log::Error(Format("Milestone type {0} could not be converted to TimelineCardType.", EnumName(first)));

    // Each further milestone adds its shield once: a sorted A, A, B gives A as the main shield and
    // a single B here. One without a card type is skipped.
    for (size_t index = 1; index < milestones.size(); ++index) {
        const auto type = ConvertMilestoneToTimelineCardType(milestones[index]);
        if (type && milestones[index] != milestones[index - 1])
            data.multiShieldSprites << AwardLook(*type).shieldSprite;
    }
    data.topText = "Well done!";
    data.bottomText = milestones.size() > 1 ? "Milestones Achieved" : "Milestone Achieved";
    data.footerText = KidName() + ", you achieved a Milestone. Awesome!";
    return data;
}

// The seed is the whole timestamp in nanoseconds, so 2 seconds and 5 nanoseconds give
// 2,000,000,005, and events within the same second can still get different texts.
QString TimelineConfig::Encouragement(Timestamp seed) const
{
    // Also keeps the modulo below from dividing by zero.
    if (m_encouragementTexts.isEmpty())
        return {};
    // The standard fixes this engine's output, so an event keeps its text on every device.
    std::mt19937_64 generator(quint64(seed.seconds) * 1'000'000'000 + seed.nanoseconds);
    // With 5 texts, an output of 17 picks index 2. The token is replaced in a copy, so the setting
    // keeps it for the next event.
    return QString(m_encouragementTexts[qsizetype(generator() % m_encouragementTexts.size())])
        .replace(m_kidNameToken, KidName());
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TimelineConfig.cpp"
