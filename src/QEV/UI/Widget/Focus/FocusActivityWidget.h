#pragma once

#include "QEV/UI/Widget/Focus/ActivityFooter.h"
#include "QEV/UI/Widget/Focus/FocusTags.h"

namespace Velmora::QEV::UI::Widget {

/// The card of one activity of a week, or of the lack of one.
class FocusActivityWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ActivityStatusTagWidget*, tagWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ActivityFooter*, footer)
    VIEW_STATE(QString, labelText)
    VIEW_STATE(QString, mainTitle)
    VIEW_STATE(QString, mainBody)
    VIEW_STATE(QString, noActivityBodyText)
    VIEW_STATE(bool, isHomework)
    VIEW_STATE(bool, isEmpty)

public:
    using Component::Component;

    /// The week after the current one is in progress too, so that a family can start early.
    static Model::ActivityState StateInWeek(int weekIndex, int currentWeekIndex);

    void Init(std::shared_ptr<Model::FocusActivity> activity, int currentWeekIndex);
    void InitNoActivity(Model::ActivityType type, int weekIndex);
    Q_INVOKABLE void OpenDetailScreen();

private:
    void SetType(Model::ActivityType type, int weekIndex, bool empty);

    std::shared_ptr<Model::FocusActivity> m_activity;
    Model::ActivityState m_curState = Model::ActivityState::NotAvailable;
};

} // namespace Velmora::QEV::UI::Widget
