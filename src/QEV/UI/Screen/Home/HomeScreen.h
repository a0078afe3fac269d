#pragma once

#include "Common/Util/CancellationGroup.h"
#include "Platform/Scene/Scrolling/ScrollView.h"
#include "QEV/Config/CardPrefabMap.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"

namespace Velmora::QEV::UI::Screen {

/// The screen that a signed-in parent starts on: the current kid's feed of cards.
class HomeScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::ScrollView*, feedScrollView)
    TEMPLATE_PART(QQuickItem*, cardsRoot)
    TEMPLATE_PART(Velmora::QEV::Config::CardPrefabMap*, cardPrefabMap)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loaderWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, contentFadeIn)
    TEMPLATE_PART(QQmlComponent*, glofoxAlertPrefab)
    /// The feed is hidden meanwhile.
    VIEW_STATE(bool, isLoading)
    /// The last load left no card, and whether that was for a failure.
    VIEW_STATE(bool, isEmpty)
    VIEW_STATE(bool, loadFailed)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    void Cleanup(Common::App::AbstractAppState* state) override;
    /// Called when home is the app's first screen.
    Task<> PlayIntroAnimation() { return {}; }

    /// Does nothing while a load runs; that load starts over if the kid has changed by the time it ends.
    Task<> UpdateFeed(bool refreshAccount);
    Q_INVOKABLE Velmora::Task<> OnPullToRefresh();
    /// The column of the cards, whose `spacing` a card closes when it leaves.
    QQuickItem* GetCardsLayoutGroup() const { return m_cardsRoot; }
    QList<Widget::AbstractCardWidget*> CardWidgets() const;

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    Task<> LoadAndFollowSession();
    Task<> LoadCards(bool refreshAccount);
    void KidChangedEvent() { UpdateFeed(false); }
    void UserAccountChangedEvent() { UpdateFeed(false); }
    bool IsFeedStale() const;
    void SetLoading(bool loading);
    void ShowUpgradeNoticeOnce();
    void CreateCardWidget(QQmlComponent* prefab, const Widget::CardPtr& card, const Widget::SharedData& sharedCardData);
    void OnAnyCardDimensionsChanged() { m_cardsRoot->polish(); }

    Common::Util::CancellationGroup m_cancellationGroup;
    /// Whose feed is shown or being fetched.
    std::shared_ptr<Model::Kid> m_feedKid;
};

} // namespace Velmora::QEV::UI::Screen
