/*
 * Declares a screen that keeps no copy of the kid: each refresh reads the selection again and
 * turns it into view states, which the template displays. The setup methods are steps of that
 * refresh and expect a kid and a rank that it has already checked. The content item and the poster
 * are optional, and their steps are skipped when the template leaves them out.
 */
#pragma once

#include "Platform/Scene/Tween.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Rank/ProgressMeterCard.h"
#include "QEV/UI/Widget/Rank/ProgressPoster.h"
#include "QEV/UI/Widget/Streak/StreakCardWidget.h"
#include "QEV/UI/Widget/Trophy/TrophyLists.h"

namespace Velmora::QEV::UI::Screen {

/// Shows the current kid's place in the programme: rank, level, streak, trophies, awards and the ranks to come.
class ProgressScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, contentCg)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ProgressMeterCard*, progressMeterCard)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::StreakCardWidget*, streakCard)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LatestTrophiesWidget*, trophyCard)
    TEMPLATE_SETTING(Velmora::QEV::UI::Widget::ProgressPoster*, progressPoster)
    TEMPLATE_SETTING(double, fadeInDelay, 0.25)
    TEMPLATE_SETTING(double, fadeInDuration, 0.5)
    TEMPLATE_PART(QQuickItem*, levelBarContainer)
    TEMPLATE_PART(QQmlComponent*, levelBarItemPrefab)
    TEMPLATE_SETTING(QString, headerTitle)
    VIEW_STATE(bool, mainLayoutShown)
    /// Tells the two reasons for a hidden layout apart.
    VIEW_STATE(bool, hasKid)
    VIEW_STATE(bool, trophyCardShown)
    VIEW_STATE(QString, rankName)
    VIEW_STATE(QColor, rankImageColor)
    VIEW_STATE(QColor, colorCenter)
    VIEW_STATE(QColor, colorBackground)
    /// The template keeps the background behind white header text dark.
    VIEW_STATE(bool, whiteHeaderText)
    VIEW_STATE(QString, milestonesCount)
    VIEW_STATE(QString, parentAwardsCount)
    VIEW_STATE(QString, coachAwardsCount)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    // Can be called repeatedly, as it replaces the level bars and restarts the fade.
    void Refresh();

protected:
    // Ignores the event's content and lets other listeners receive it too.
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    void DoEnterAnimation();
    // `rank` must not be null.
    void SetupRankAndLevel(Model::Kid& kid, const Common::Model::RankPtr& rank);
    void SetupBackground(const Common::Model::RankPtr& rank);
    void SetupAchievements(const Model::Kid& kid);
    // Used on both paths of a refresh, so the header is correct even while the layout is hidden.
    void AnnounceHeader(const QColor& textColor);

    // Kept so that a new refresh can stop a fade that is still running.
    Tween m_fadeIn;
};

} // namespace Velmora::QEV::UI::Screen
