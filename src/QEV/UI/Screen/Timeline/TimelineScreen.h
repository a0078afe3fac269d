/*
 * Declares a screen that shows one kid's timeline through a small set of recycled rows. A reload
 * replaces m_list, m_cancellationGroup lets the newest load win, and m_refreshRequested carries a
 * pull over to the load that follows in the late update.
 */
#pragma once

#include "Common/Util/CancellationGroup.h"
#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/Scrolling/InfiniteScroll.h"
#include "QEV/UI/Widget/Standard/LoaderWidget.h"
#include "QEV/UI/Widget/Timeline/TimelineConfig.h"

namespace Velmora::QEV::UI::Screen {

/// The current kid's advancements, awards, milestones and class photos, newest first.
class TimelineScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::TimelineConfig*, timelineConfig)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::InfiniteScroll*, timelineInfiniteScroll)
    TEMPLATE_PART(QQuickItem*, timelineContentContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LoaderWidget*, loader)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeIn)
    /// How many row objects serve the whole list.
    TEMPLATE_SETTING(int, loadedCardsCount, 5)
    TEMPLATE_SETTING(QString, headerTitle)
    VIEW_STATE(bool, noEntriesMessage)
    /// Nothing was stored and the fetch failed.
    VIEW_STATE(bool, loadFailed)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    Q_INVOKABLE void OnPullToRefresh();
    Q_INVOKABLE void Button_BackToHome();

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;
    void LateUpdate() override;

private:
    using Items = std::vector<Common::Model::TimelineItem>;

    void Initialize();
    Task<> InitInfiniteScroll();
    // Null items mean that nothing could be loaded. The token tells the caller whether a newer
    // load has taken over.
    Task<std::pair<std::optional<Items>, Common::Util::CancellationToken>> LoadTimelineContent();
    void SetLoading(bool loading);

    // Null when no kid is selected. LoadTimelineContent reads it unchecked, so a load may start
    // only after a check.
    std::shared_ptr<Model::Kid> m_activeKid;
    // Null while a load is under way, and after one that failed or found no entries.
    std::unique_ptr<Widget::RowRecycler> m_list;
    Common::Util::CancellationGroup m_cancellationGroup;
    bool m_refreshRequested = false;
};

} // namespace Velmora::QEV::UI::Screen
