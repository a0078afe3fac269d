#pragma once

#include "QEV/Manager/NetworkResults.h"
#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Assessment/ResultChart.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"
#include "QEV/UI/Widget/Selector/TabSelector.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

#include <QQmlComponent>
#include <array>

namespace Velmora::QEV::UI::Screen {

/// Shows the current kid's latest assessment result: a chart of the pillars, and a page of focus bars for each.
class AssessmentResultsScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, resultChartPrefab)
    TEMPLATE_PART(QQuickItem*, chartContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TabSelector*, tabSelector)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SwipableContentFeedContainer*, feedContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, contentFadeIn)
    TEMPLATE_PART(QQmlComponent*, barPrefab)
    /// Both in the order of `Pillar`: mental, physical, character.
    TEMPLATE_LIST(Velmora::QEV::UI::Widget::SwipableContentFeed, focusBarFeeds)
    TEMPLATE_SETTING(QVariantList, barColors)
    TEMPLATE_SETTING(QString, headerTitle)
    VIEW_STATE(bool, contentShown)
    VIEW_STATE(bool, errorShown)

public:
    enum class Layout { Main, Loading, Error };

    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    Q_INVOKABLE void OnBackToHome();
    Q_INVOKABLE void OnRetakeAssessment();
    Q_INVOKABLE void OnTryAgain() { Initialize(nullptr); }

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    using Results = std::shared_ptr<Common::Model::AssessmentResults>;

    struct PillarResult {
        int value = 0;
        OrderedMap<double> focusScores;
        /// The highest whole focus score.
        int highest = 0;
    };

    Task<> Initialize(Results prefetchedAssessmentResults);
    /// False, and on to the questionnaire, for a kid without a result.
    Task<bool> CheckKidAssessment(std::shared_ptr<Model::Kid> kid);
    /// Null, and on to the questionnaire, when the backend has none. Throws when the result cannot be had.
    Task<Results> LoadAssessmentResults(std::shared_ptr<Model::Kid> kid);
    Task<> RedirectToQuestionnaire();
    /// Throws for a result that lacks a pillar.
    void ReadPillars(const Common::Model::AssessmentResults& result);
    void FindHighest();
    void ShowResult();
    void GenerateFocusBars();
    void SetLayout(Layout layout);

    Widget::ResultChart* m_resultChart = nullptr;
    Manager::FocusById m_focusMap;
    /// In the order of `Pillar`.
    std::array<PillarResult, 3> m_pillars;
};

} // namespace Velmora::QEV::UI::Screen
