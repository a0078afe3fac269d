#pragma once

#include "Common/UI/Widget/Loader/LoadSpinner.h"
#include "Platform/Scene/Tween.h"
#include "QEV/Event/Events.h"
#include "QEV/Model/GraphQL/ClassSession.h"
#include "QEV/UI/Widget/Card/AbstractCardWidget.h"

namespace Velmora::QEV::UI::Widget {

/// Shows the kid's next class, and checks the kid in to it.
class CheckInWidget : public AbstractCardWidget {
    Q_OBJECT
    QML_ELEMENT
    /// What shows `classText`.
    TEMPLATE_PART(QQuickItem*, classLabel)
    /// Shrinks away while a check-in is queued.
    TEMPLATE_PART(QQuickItem*, checkInElements)
    TEMPLATE_PART(QQuickItem*, contentCanvas)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoadSpinner*, loadSpinner)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoadSpinner*, allContentLoadSpinner)
    TEMPLATE_SETTING(double, scaleTime, 0.25)
    TEMPLATE_SETTING(QEasingCurve, scaleEase, QEasingCurve::InOutCubic)
    /// Tagged text.
    VIEW_STATE(QString, classText)
    VIEW_STATE(QString, dateTimeText)
    VIEW_STATE(bool, hasUpcomingClass)
    /// Shown, inactive without an upcoming class, until the kid is checked in.
    VIEW_STATE(bool, checkInButton)
    VIEW_STATE(bool, checkInButtonInteractable)
    /// Stands in for the check-in button until check-in opens.
    VIEW_STATE(bool, disabledButton)
    VIEW_STATE(bool, checkedInIcon)
    VIEW_STATE(bool, tapBlocker)
    /// From the tap on check-in until the answer: the button shrinks away, and takes no focus.
    VIEW_STATE(bool, queued)
    /// What `classText` says after the user's check-in, in plain words, for a screen reader to present.
    VIEW_STATE(QString, classNews)

public:
    using AbstractCardWidget::AbstractCardWidget;

    bool Clickable() const override { return false; }
    Q_INVOKABLE void CheckInButton();
    Q_INVOKABLE void OnDisabledButton();

    // Aids for development.
    void SetTimeOfNextClassRelativeToNow(int minutesToAdd);
    void SetCheckedIn(bool);

protected:
    void Init(const CardPtr&, const SharedData&) override { Load(); }

private:
    Task<> Load();
    void InitInternal();
    void SetState(Model::CheckInStatus state);
    void SetClassText(Model::CheckInStatus state);
    void SetLoading(bool loading, bool allContent);
    /// The request belongs to no card, so that it is sent whatever becomes of this one.
    static Task<> TryCheckIn(QPointer<CheckInWidget> card, Model::ParentCheckInRequest request);
    void ShowQueued();
    bool OnCheckInEvent(const Event::KidCheckInResponseEvent& event);
    /// Starts the card's one sequence anew, with a fade of the text around `change`.
    void SwapText(std::function<void()> change);

    std::shared_ptr<Model::Kid> m_currentKid;
    std::optional<Model::ClassSession> m_nextClass;
    /// Taken once: the text does not count down.
    std::chrono::milliseconds m_timeUntilNextClass{};
    Model::CheckInStatus m_curState = Model::CheckInStatus::CannotCheckIn;
    Tween m_curSequence;
};

} // namespace Velmora::QEV::UI::Widget
