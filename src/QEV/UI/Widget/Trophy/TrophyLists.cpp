/*
 * Fills a short row with the latest trophies and a grid with the whole trophy case, both by
 * emptying a container and instantiating a widget per trophy. The grid keeps its cells in
 * m_tweenables, trophies first and placeholders after them. Init must therefore run before
 * TweenItems, which in turn records the entrances that KillTweens completes.
 */
#include "QEV/UI/Widget/Trophy/TrophyLists.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Util/AwaitUtils.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/TrophyUtils.h"

#include <cmath>

namespace Velmora::QEV::UI::Widget {

using Common::Util::TransformExtensions::DestroyAllChildren;
using Container = TrophyWidget::TrophyContainer;
using enum TrophyWidget::TrophyWidgetLayout;

std::vector<Model::Trophy> CurrentKidsTrophies()
{
    const auto kid = Manager::DataManager::SelectedKid();
    // A missing kid and a kid without a trophy list both give an empty vector.
    return (kid ? kid->GetUnlockedTrophies() : std::nullopt).value_or(std::vector<Model::Trophy>());
}

Task<> LatestTrophiesWidget::Init()
{
    // Right after a sign-in the row can be ahead of the manifest, without which its medals would stay blank.
    if (!CurrentKidsTrophies().empty() && !Util::TrophyUtils::ManifestLoaded()) {
        // Emptied before the wait, so that medals of an earlier call do not stay up meanwhile.
        // After a timeout the row is built all the same.
        DestroyAllChildren(m_trophyContainer);
        co_await Common::Util::AwaitUtils::WaitUntilOrTimeout(Util::TrophyUtils::ManifestLoaded);
    }

    // Read afresh, because the kid or the trophies may have changed during the wait.
    const auto trophies = CurrentKidsTrophies();
    m_trophyContainer->setVisible(!trophies.empty());
    // Needed even after the clearing above, as another Init may have filled the row during the
    // wait.
    DestroyAllChildren(m_trophyContainer);
    for (size_t index = 0; index < std::min(trophies.size(), NUMBER_OF_TROPHIES_TO_SHOW); ++index)
        Instantiate<TrophyWidget>(m_trophyWidget, m_trophyContainer)
            ->Init(trophies[index], NoDetail, Container::RecentTrophiesWidget);
}

void LatestTrophiesWidget::OnTrophyCaseButton()
{
    Common::Manager::AppStateManager::SwitchToState<AppState::TrophyCaseScreenState>();
}

void TrophyShowcaseContainerWidget::Init(const std::vector<Model::Trophy>& trophies)
{
    // The pointers are dropped before the widgets behind them are destroyed.
    m_tweenables.clear();
    m_entrances.clear();
    DestroyAllChildren(m_trophiesContainer);
    m_trophyCount = int(trophies.size());
    m_noTrophyContent = trophies.empty();
    if (trophies.empty())
        return;

    for (const Model::Trophy& trophy : trophies) {
        auto* widget = Instantiate<TrophyWidget>(m_trophyWidget, m_trophiesContainer);
        widget->Init(trophy, NoDetail, Container::TrophyScreen);
        m_tweenables.push_back(widget);
    }
    // With 3 columns, 7 trophies leave 2 cells open, so 2 + 3 = 5 placeholders follow. The outer
    // modulo turns 3 into 0 for a full last row, so 6 trophies get just the extra row of 3.
    const int restOfRow = (GRID_LAYOUT_COLUMNS - m_trophyCount % GRID_LAYOUT_COLUMNS) % GRID_LAYOUT_COLUMNS;
    for (int cell = 0; cell < restOfRow + GRID_LAYOUT_COLUMNS; ++cell)
        m_tweenables.push_back(Instantiate<TrophyPlaceholder>(m_placeholderPrefab, m_trophiesContainer));
}

void TrophyShowcaseContainerWidget::TweenItems()
{
    // Delays grow ever more slowly from cell to cell. One trophy makes 6 cells, and with a
    // multiplier of 1 the first waits log 2 / log 6, about 0.39, and the last log 7 / log 6, about
    // 1.09. Multiplier times cell count must exceed 1 for the delays to be positive and finite.
    const double logOfBase = std::log(m_logMultiplier * double(m_tweenables.size()));
    // Cells past MAX_TWEENABLES get no entrance.
    for (size_t index = 0; index < std::min(m_tweenables.size(), MAX_TWEENABLES); ++index)
        m_entrances.push_back(m_tweenables[index]->TweenIn(float(m_tweenTime), float(std::log(index + 2) / logOfBase)));
}

void TrophyShowcaseContainerWidget::KillTweens()
{
    // Taking the list out empties the member, so a second call finds nothing to complete.
    for (const Tween& entrance : std::exchange(m_entrances, {}))
        entrance.Complete();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_TrophyLists.cpp"
