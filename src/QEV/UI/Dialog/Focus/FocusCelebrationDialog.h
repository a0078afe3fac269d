#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"
#include "QEV/UI/Widget/FadeIn/ContentFadeIn.h"
#include "QEV/UI/Widget/FocusReport/ClassReportWidget.h"
#include "QEV/UI/Widget/FocusReport/FocusCompletionCard.h"
#include "QEV/UI/Widget/FocusReport/HomeworkReportWidget.h"
#include "QEV/UI/Widget/FocusReport/LayoutContentSlideInWidget.h"
#include "QEV/UI/Widget/Scrolling/SwipableContentFeedContainer.h"
#include "QEV/UI/Widget/Selector/SelectableItemSelector.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"

namespace Velmora::QEV::UI::Dialog {

/// The end-of-month report on three pages. The gateway has no such report yet, so it shows a built-in sample.
class FocusCelebrationDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SelectableItemSelector*, itemSelector)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::SwipableContentFeedContainer*, feedContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::HomeworkReportWidget*, homeworkReportWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ClassReportWidget*, classReportWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::FocusCompletionCard*, completionCard)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatar)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeIn)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::LayoutContentSlideInWidget*, slideInWidget)
    TEMPLATE_PART(QQuickItem*, profile)
    TEMPLATE_PART(QQuickItem*, pillarBadge)
    /// The badge's icon for the mental, the physical and the character pillar.
    TEMPLATE_SETTING(QStringList, badges)
    TEMPLATE_SETTING(double, fillDuration, 0.8)
    TEMPLATE_SETTING(double, profileScaleDuration, 0.5)
    TEMPLATE_SETTING(double, badgeScaleDuration, 0.3)
    TEMPLATE_SETTING(double, profileSequenceDelay, 0.2)
    VIEW_STATE(QString, temporalDesc)
    VIEW_STATE(QColor, pillarColor, Qt::white)
    VIEW_STATE(QString, badgeIcon)
    VIEW_STATE(double, profileFill)

public:
    using AbstractDialog::AbstractDialog;

    void Init(const Model::FocusReportResponse& ignored = {});

protected:
    void DoShow() override;

private:
    void SetPillarBadge(Common::Model::Pillar pillar);
    void TweenProfile();

    Tween m_profileSeq;
};

} // namespace Velmora::QEV::UI::Dialog
