/*
 * Fills the progress screen from the selected kid and the rank named in its progression.
 * Activation, a kid selection and the arrival of the ranks all lead to the same refresh, which
 * sets the view states and hands the kid or rank to the cards. Without a kid or a known rank the
 * main layout is hidden and just the header is announced.
 */
#include "QEV/UI/Screen/Rank/ProgressScreen.h"

#include "Common/Config/RankConfig.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/RankUtils.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/Util/KidUtils.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Common::Util;
using Common::Config::RankConfig;
using Common::Model::RankPtr;

constexpr float darkModeThreshold = 0.6f;

void ProgressScreen::Activate(Common::App::AbstractAppState*)
{
    Util::NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    Refresh();
    ListenForKidSelection();
    // The rank's name cannot be resolved before the ranks are loaded, so the first refresh may end
    // with a hidden layout.
    Manager::NetworkManager::RefreshWhenRanksArrive(this, [this] { Refresh(); });
}

bool ProgressScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    Refresh();
    return Common::Manager::EventManager::ContinueProcessing;
}

void ProgressScreen::Refresh()
{
    const auto kid = Manager::DataManager::SelectedKid();
    const RankPtr rank
        = kid ? RankUtils::GetRankFromString(kid->Progression ? kid->Progression->Rank : std::nullopt) : nullptr;
    // A kid with an unresolved rank gives true here and false for the layout, which lets the
    // template tell waiting from having no kid.
    m_hasKid = kid != nullptr;
    m_mainLayoutShown = rank != nullptr;
    if (!kid)
        Log::Error("No Selected child");
    // The steps below dereference both kid and rank. The cards keep their old content, hidden with
    // the layout.
    if (!rank)
        return AnnounceHeader(Qt::black);

    DoEnterAnimation();
    SetupRankAndLevel(*kid, rank);
    SetupBackground(rank);
    m_progressMeterCard->Init(kid);
    m_streakCard->StaticInit(kid);
    m_trophyCardShown = !Widget::CurrentKidsTrophies().empty();
    m_trophyCard->Init();
    SetupAchievements(*kid);
    if (m_progressPoster)
        m_progressPoster->Init(rank);
}

void ProgressScreen::DoEnterAnimation()
{
    // Refreshes can follow each other closely, and an earlier fade would work against the new one.
    // By default a fade starts after 0.25 seconds and ends at 0.75.
    m_fadeIn.Kill();
    if (m_contentCg)
        m_fadeIn = Tweens::Fade(m_contentCg, 1, m_fadeInDuration).From(0.0).SetDelay(m_fadeInDelay);
}

void ProgressScreen::SetupRankAndLevel(Model::Kid& kid, const RankPtr& rank)
{
    const auto badge = RankConfig::Default().GetBadgeSpriteForRank(rank);
    m_rankImageColor = badge ? badge->tint : Qt::gray;
    m_rankName = rank->DisplayName;

    const int kidLevel = kid.Progression ? kid.Progression->Level : RankUtils::DefaultLevel;
    // Levels below the kid's are full and those above it empty. At level 3 of 5, bars 1 and 2 get
    // 1, bar 3 the kid's own fraction, and bars 4 and 5 get 0.
    const auto addBar = [&](int level) {
        auto* bar = Instantiate<Widget::LevelBarItem>(m_levelBarItemPrefab, m_levelBarContainer);
        bar->setObjectName(Format("Level{0}Progress", level));
        bar->Init(level, level == kidLevel  ? Util::KidUtils::GetLevelProgressNormalized(kid)
                         : level < kidLevel ? 1
                                            : 0);
    };
    // Without this each refresh would add another row of bars.
    TransformExtensions::DestroyAllChildren(m_levelBarContainer);
    for (const Common::Model::Level& level : rank->Levels)
        addBar(level.Value);
    // Keeps the kid's own bar visible when its level exceeds the rank's count: level 5 in a rank
    // of four gets a fifth bar. Comparing with the count relies on levels numbered from 1 without
    // gaps.
    if (kidLevel > std::ssize(rank->Levels))
        addBar(kidLevel);
}

void ProgressScreen::SetupBackground(const RankPtr& rank)
{
    // A rank without configured colours falls back to white.
    m_colorCenter = RankConfig::Default().GetRankColorForRank(rank).value_or(Qt::white);
    m_colorBackground = RankConfig::Default().GetSecondaryRankColorForRank(rank).value_or(Qt::white);
    // A plain mean of the channels, each from 0 to 1: red 0.9, green 0.6 and blue 0.3 give 0.6.
    const auto brightness = [](const QColor& color) { return (color.redF() + color.greenF() + color.blueF()) / 3; };
    m_whiteHeaderText = (brightness(m_colorCenter) + brightness(m_colorBackground)) / 2 > darkModeThreshold;
    AnnounceHeader(m_whiteHeaderText ? Qt::white : Qt::black);
}

void ProgressScreen::SetupAchievements(const Model::Kid& kid)
{
    m_milestonesCount = QString::number(kid.NumMilestoneAwards);
    m_parentAwardsCount = QString::number(kid.NumParentAwards);
    m_coachAwardsCount = QString::number(kid.NumCoachAwards);
}

void ProgressScreen::AnnounceHeader(const QColor& textColor)
{
    // The header has no colour of its own, so the background shows through and the text colour has
    // to suit it.
    Util::NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::Progress, Qt::transparent, textColor, {},
                                             HeaderState::Title);
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_ProgressScreen.cpp"
