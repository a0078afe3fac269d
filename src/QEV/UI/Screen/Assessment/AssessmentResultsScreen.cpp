/*
 * Turns one kid's assessment result into a nine-slice chart and a page of focus bars for each
 * pillar. Activation takes a result and focus map from the state arguments when they are there,
 * and the load then uses that result or fetches the kid's last one. Scores pass through m_pillars,
 * which is filled completely before the chart and bars are drawn from it. A kid without a result
 * is sent to the questionnaire, while failures caught during loading end in the error layout.
 */
#include "QEV/UI/Screen/Assessment/AssessmentResultsScreen.h"

#include "Common/Manager/AppStateManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/DataError.h"
#include "Platform/Scene/Templates.h"
#include "QEV/AppState/States.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Screen/Assessment/AssessmentScreen.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::UI::Screen {

using Common::Manager::AppStateManager;

namespace {

// The chart takes three equal slices for each pillar, so three pillars fill slices 0 to 8.
constexpr int SlicesPerPillar = 3;

/// The values for the pillars, in the order of `Pillar`.
template <class T>
std::array<T, 3> ByPillar(const OrderedMap<T>& map)
{
    // A missing key throws, so a result with a gap never reaches the chart as a zero. The
    // exception ends up in Initialize, which shows the error layout.
    const auto require = [&map](const QString& key) {
        if (!map.Contains(key))
            throw DataError("The assessment result has nothing for the pillar " + key);
        return map[key];
    };
    // The first pillar may come under either of two keys, and "brain" wins when both are there.
    // With neither, the error names "mental".
    return {require(map.Contains("brain") ? "brain" : "mental"), require("physical"), require("character")};
}

int WholePart(double score)
{
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined. The cast cuts towards zero, so 7.9 gives 7.
    return int(std::clamp<double>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The chart and the focus map must be in place before Initialize starts, since a handed-over
// result can be drawn without any fetch.
void AssessmentResultsScreen::Activate(Common::App::AbstractAppState* state)
{
    Util::NavLayerUtils::QueueNewScreenEvent(m_headerTitle, Model::ScreenName::AssessmentResults, {},
                                             HeaderState::TitleWithBack);
    Util::NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    m_resultChart = Instantiate<Widget::ResultChart>(m_resultChartPrefab, m_chartContainer);
    m_loader->ForceLoading(false);
    ListenForKidSelection();
    m_focusMap = state->Argument<Manager::FocusById>("focusMap").value_or(Manager::FocusById());
    Initialize(state->Argument<Results>("assessmentResult").value_or(nullptr));
}

// What is on screen belongs to the kid chosen before, so the screen is left for home and not
// reloaded.
bool AssessmentResultsScreen::OnKidSelectedEvent(const Event::KidSelectedEvent&)
{
    OnBackToHome();
    return Common::Manager::EventManager::ContinueProcessing;
}

void AssessmentResultsScreen::OnBackToHome()
{
    AppStateManager::SwitchToState<AppState::HomeScreenState>();
}

void AssessmentResultsScreen::OnRetakeAssessment()
{
    AppStateManager::SwitchToState<AppState::AssessmentScreenState>();
}

// Sets all three flags together, so that loader, content and error never show side by side.
// Loading hides both of the others.
void AssessmentResultsScreen::SetLayout(Layout layout)
{
    m_loader->SetLoading(layout == Layout::Loading);
    m_contentShown = layout == Layout::Main;
    m_errorShown = layout == Layout::Error;
}

// Runs as a coroutine that Activate and OnTryAgain start without awaiting. A retry passes null,
// which forces a fetch. The kid is held by shared pointer across the waits, even if the selection
// changes meanwhile.
Task<> AssessmentResultsScreen::Initialize(Results prefetchedAssessmentResults)
{
    SetLayout(Layout::Loading);
    const auto kid = Manager::DataManager::SelectedKid();
    if (!kid) {
        Log::Error("Selected child is null.");
        co_return SetLayout(Layout::Error);
    }
    // Past this check LastAssessmentResult is set, which the id comparison and
    // LoadAssessmentResults rely on when they dereference it.
    if (!co_await CheckKidAssessment(kid))
        co_return;

    try {
        // Going back can bring this screen a result that was handed over for another kid, or before a retake.
        Results result = prefetchedAssessmentResults;
        if (!result || result->Id != kid->LastAssessmentResult->Id)
            result = co_await LoadAssessmentResults(kid);
        // Null means that the way to the questionnaire has already been taken, so the loading
        // layout is left as it is.
        if (!result)
            co_return;
        ReadPillars(*result);
        ShowResult();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        SetLayout(Layout::Error);
    }
}

Task<bool> AssessmentResultsScreen::CheckKidAssessment(std::shared_ptr<Model::Kid> kid)
{
    if (HasAssessmentResult(kid))
        co_return true;
    Log::Info("Active child " + kid->FirstName + " has no previous assessment");
    co_await RedirectToQuestionnaire();
    co_return false;
}

// The id is copied before the fetch, so the lookup afterwards uses the result that was current
// when the load began.
auto AssessmentResultsScreen::LoadAssessmentResults(std::shared_ptr<Model::Kid> kid) -> Task<Results>
{
    const QString id = kid->LastAssessmentResult->Id;
    const auto response = (co_await Manager::NetworkManager::Instance()->FetchAssessmentResults()).value;
    if (!response || !response->assessmentResults)
        throw DataError("The assessment results could not be fetched");
    if (response->assessmentResults->IsEmpty()) {
        Log::Info("No assessments found with ID: " + id);
        // Forgetting the result makes HasAssessmentResult false for this kid, in line with the
        // empty reply.
        kid->LastAssessmentResult.reset();
        co_await RedirectToQuestionnaire();
        co_return nullptr;
    }
    if (!response->assessmentResults->Contains(id))
        throw DataError("The assessment results lack the result " + id);
    // Replaced only after the id was found, so a failed load leaves the earlier focus map alone.
    m_focusMap = response->focusMap.value_or(Manager::FocusById());
    co_return (*response->assessmentResults)[id];
}

Task<> AssessmentResultsScreen::RedirectToQuestionnaire()
{
    // The redirect can be reached from within Activate, while the switch to this screen is still
    // going on. It therefore lets a frame pass and waits for the transition to end before it asks
    // for another.
    co_await NextFrame();
    co_await WaitWhile(AppStateManager::Transitioning);
    AppStateManager::SwitchToState<AppState::AssessmentScreenState>({.keepOffBackStack = true});
}

// Missing scores become an empty map, for which ByPillar throws. Missing focuses are only logged:
// the chart still appears, with no bars under it. Focuses that are present but lack a pillar throw
// as well.
void AssessmentResultsScreen::ReadPillars(const Common::Model::AssessmentResults& result)
{
    const auto scores = ByPillar(result.Scores.value_or(OrderedMap<double>()));
    std::array<OrderedMap<double>, 3> focuses;
    if (result.Focuses)
        focuses = ByPillar(*result.Focuses);
    else
        Log::Error("assessmentResult.Focuses was null!");
    // Assigning the whole struct also sets highest back to 0, so a reload does not inherit the
    // maximum of an earlier result.
    for (size_t pillar = 0; pillar < m_pillars.size(); ++pillar)
        m_pillars[pillar] = {WholePart(scores[pillar]), focuses[pillar]};
    FindHighest();
}

// Compares whole parts, so ties are possible: with 7.2, 7.9 and 5.0 the highest is 7, and
// GenerateFocusBars marks the first two bars. The search starts from 0.
void AssessmentResultsScreen::FindHighest()
{
    for (PillarResult& pillar : m_pillars) {
        for (const auto& [key, score] : pillar.focusScores)
            pillar.highest = std::max(pillar.highest, WholePart(score));
    }
}

// Dividing the slice by three picks the pillar, counted from the back: slices 0 to 2 show
// character, 3 to 5 physical and 6 to 8 mental.
void AssessmentResultsScreen::ShowResult()
{
    SetLayout(Layout::Main);
    m_contentFadeIn->FadeInContent(true);
    m_resultChart->ResetValues();
    // The chart has the pillars in the opposite order.
    for (int slice = 0; slice < SlicesPerPillar * std::ssize(m_pillars); ++slice)
        m_resultChart->SetValue(slice, m_pillars.rbegin()[slice / SlicesPerPillar].value);
    GenerateFocusBars();
    m_tabSelector->SelectTab(0);
}

void AssessmentResultsScreen::GenerateFocusBars()
{
    m_feedContainer->InitFeeds();
    for (qsizetype index = 0; index < m_focusBarFeeds.size(); ++index) {
        QQuickItem* page = m_focusBarFeeds[index]->Content();
        // Emptied first, or a second load would add its bars below those of the first.
        Common::Util::TransformExtensions::DestroyAllChildren(page);
        // A feed beyond the three pillars has no data to index. It is left empty, and the loop
        // ends there.
        if (index >= std::ssize(m_pillars))
            return Log::Error(Format("Unrecognized pillar: {0}", index));

        const PillarResult& pillar = m_pillars[index];
        for (const auto& [key, score] : pillar.focusScores) {
            auto* bar = Instantiate<Widget::ProgressBar>(m_barPrefab, page);
            if (const auto focus = m_focusMap[key])
                bar->Init(*focus, score, m_barColors.value(index).value<QColor>(), WholePart(score) == pillar.highest);
            else
                Log::Info("Focus not found for key: " + key);
        }
    }
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_AssessmentResultsScreen.cpp"
