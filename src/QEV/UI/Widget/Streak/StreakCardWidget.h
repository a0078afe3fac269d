#pragma once

#include "Platform/Data/OrderedMap.h"
#include "QEV/Model/GraphQL/Trophy.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"
#include "QEV/UI/Widget/Streak/GraduatedBar.h"

namespace Velmora::QEV::UI::Widget {

/// Shows the kid's attendance streak, warns before it breaks, and celebrates what is new since the parent last looked.
class StreakCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::GraduatedBar*, bar)
    /// Empty while the streak is not at risk.
    VIEW_STATE(QString, txtStreakWarningMessage)

public:
    static constexpr auto STREAKS_PREF_KEY = "ViewedStreaks";

    struct ViewedStreak {
        static FieldTable Fields();

        int CurrentStreak = 0;
        int HighestStreak = 0;
        /// Definition ids.
        std::optional<QStringList> EarnedTrophies;
    };

    struct LastViewedStreaks {
        static FieldTable Fields();

        /// By kid id.
        OrderedMap<ViewedStreak> KidsStreaks;
    };

    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "streak_card"; }

    /// Outside the feed: the streak as it is, with nothing celebrated or remembered.
    void StaticInit(const std::shared_ptr<Model::Kid>& kid);
    void SetAttendanceStreakBreakMessage(const std::shared_ptr<Model::Kid>& kid);
    /// The card has faded in. An increase is announced once this has been called and the card is bound.
    Q_INVOKABLE void OnFinishedLoading();

    void InitBar(int startValue) { m_bar->Init(startValue); }
    void AddProgress(int progress) { m_bar->AddProgress(progress); }
    static void ResetLastStreaks();

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;

private:
    Task<> Bind(std::shared_ptr<Model::Kid> kid);
    void AnnounceIncreaseWhenDue();
    void StreakIncreasedCallback(int progress);
    void ProgressAddedCallback(const std::optional<Model::Trophy>& trophy);

    /// The kid whose streak the card shows, to whom its popups belong.
    QString m_kidId;
    int m_streakDifference = 0;
    bool m_newStreakIncrease = false;
    bool m_hasFadedIn = false;
    int m_currentStreak = 0;
    int m_highestStreak = 0;
    /// The kid's streak trophies, longest first, by definition id.
    QStringList m_earnedIds;
    /// The streak trophy that the parent has not seen yet, to follow the increase.
    std::optional<Model::Trophy> m_newTrophy;
    /// That trophy comes without an increase: its earlier popup closed unseen.
    bool m_trophyDueAlone = false;
};

} // namespace Velmora::QEV::UI::Widget
