#pragma once

#include "QEV/UI/Widget/Card/AbstractCardWidget.h"
#include "QEV/UI/Widget/Rank/ProgressMeterCard.h"
#include "QEV/UI/Widget/Trophy/TrophyLists.h"

/// The cards that show a widget of the progress screen.
namespace Velmora::QEV::UI::Widget {

/// The meters towards the next level and rank.
class ProgressCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ProgressMeterCard*, progressMeterCard)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "progress_card"; }
    void OnClickAction() override;

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

/// The latest trophies, whose row has its own way to the trophy case.
class TrophyCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LatestTrophiesWidget*, widget)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "trophy_case_card"; }
    bool Clickable() const override { return false; }

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

} // namespace Velmora::QEV::UI::Widget
