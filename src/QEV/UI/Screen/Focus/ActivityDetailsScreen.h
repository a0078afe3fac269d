/*
 * Declares a QML screen that holds one shared activity together with its state, and hands the view
 * its texts and flags as view state. It overrides the base class's hooks for activation and kid
 * selection, and adds a handler of its own for activity updates.
 */
#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Focus/ActivityFooter.h"
#include "QEV/UI/Widget/Focus/FocusTags.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Screen {

/// One activity of the focus, given as the state's "activity" and "activityState", and the way to log it.
class ActivityDetailsScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ActivityStatusTagWidget*, tagWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::PillarTagWidget*, subPillarTagWidget)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ActivityFooter*, footer)
    TEMPLATE_PART(QQuickItem*, generatedContentContainer)
    TEMPLATE_PART(QQmlComponent*, tipPrefab)
    VIEW_STATE(QString, title)
    VIEW_STATE(QString, subTitle)
    VIEW_STATE(QString, instructions)
    VIEW_STATE(bool, instructionTextShown)
    VIEW_STATE(bool, submissionCardShown)
    VIEW_STATE(bool, noActivityData)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;
    Q_INVOKABLE void OnLogPractice();

protected:
    bool OnKidSelectedEvent(const Event::KidSelectedEvent& evt) override;

private:
    bool OnActivityUpdated(const Event::ActivityUpdatedEvent& evt);
    void SetLayout();
    void GenerateContent();

    // Held as a shared pointer, so the activity lives at least as long as this screen refers to
    // it; null until one is assigned.
    std::shared_ptr<Model::FocusActivity> m_activity;
    // Has a defined value from construction, before any activity has been set.
    Model::ActivityState m_activityState = Model::ActivityState::NotAvailable;
};

} // namespace Velmora::QEV::UI::Screen
