#pragma once

#include "QEV/UI/Widget/Card/AbstractCardWidget.h"

#include <QColor>

/// The cards that say where the kid stands in the programme.
namespace Velmora::QEV::UI::Widget {

/// The kid's rank and level.
class RankInfoCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    /// The badge's colour; transparent for a rank without a badge.
    VIEW_STATE(QColor, rankImage, Qt::transparent)
    VIEW_STATE(QString, levelLabel)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "rank_info_card"; }
    void OnClickAction() override;

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

/// Celebrates a new rank.
class RankUpCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QColor, rankImage, Qt::transparent)
    VIEW_STATE(QString, rankName)
    VIEW_STATE(QColor, colorCenter, Qt::white)
    VIEW_STATE(QColor, colorBackground, Qt::white)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "rank_up_card"; }
    bool HasHeader() const override { return true; }
    void OnClickAction() override;

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

/// Invites the parent to take the assessment, or to take it again.
class AssessmentCardWidget : public AbstractFeedCardWidget {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QString, takeAssessBtnMsg)
    TEMPLATE_PART(QString, retakeAssessBtnMsg)
    TEMPLATE_PART(QString, firstAssessDescription)
    TEMPLATE_PART(QString, retakeAssessDescription)
    VIEW_STATE(QString, buttonLabel)
    VIEW_STATE(QString, descriptionText)

public:
    using AbstractFeedCardWidget::AbstractFeedCardWidget;

    QString GetCardType() const override { return "assessment_card"; }
    void OnClickAction() override;

protected:
    void Init(const CardPtr& card, const SharedData& sharedCardData) override;
};

} // namespace Velmora::QEV::UI::Widget
