#pragma once

#include "Common/Event/AbstractEvent.h"
#include "QEV/UI/Widget/Navigation/HeaderState.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

namespace Velmora::QEV::Model {
struct FocusActivity;
} // namespace Velmora::QEV::Model

/// The events of the parent app.
namespace Velmora::QEV::Event {

/// A practice was logged on this very activity object.
struct ActivityUpdatedEvent : Common::Event::AbstractEvent {
    explicit ActivityUpdatedEvent(std::shared_ptr<Model::FocusActivity> activity)
        : activity(std::move(activity))
    {
    }

    std::shared_ptr<Model::FocusActivity> activity;
};

struct KidCheckInResponseEvent : Common::Event::AbstractEvent {
    KidCheckInResponseEvent(bool success, QString classSessionId, QString kidId, std::optional<QString> errorMessage)
        : Success(success)
        , ClassSessionId(std::move(classSessionId))
        , KidId(std::move(kidId))
        , CheckInErrorMessage(std::move(errorMessage))
    {
    }

    bool Success;
    QString ClassSessionId;
    QString KidId;
    std::optional<QString> CheckInErrorMessage;
};

struct KidJerseySizeUpdatedEvent : Common::Event::AbstractEvent {};

struct KidSelectedEvent : Common::Event::AbstractEvent {
    explicit KidSelectedEvent(std::optional<QString> kidId)
        : kidId(std::move(kidId))
    {
    }

    /// Absent when the current kid was cleared.
    std::optional<QString> kidId;
};

/// A screen or page describes its header. Published through `NavLayerUtils`.
struct NewScreenEvent : Common::Event::AbstractEvent {
    /// Black on nothing, with the default back action.
    NewScreenEvent();

    QString headerTitle;
    QColor headerBackgroundColor{0, 0, 0, 0};
    QColor headerTextColor;
    UI::HeaderState headerState = UI::HeaderState::Title;
    std::function<void()> backButtonAction;
    std::optional<QString> screenName;
};

struct SurveySelectedEvent : Common::Event::AbstractEvent {
    explicit SurveySelectedEvent(bool isSelected)
        : isSurveyItemSelected(isSelected)
    {
    }

    bool isSurveyItemSelected;
};

/// Shows (true) or hides the header bar and the bottom navigation.
struct ToggleNavLayerEvent : Common::Event::AbstractEvent {
    ToggleNavLayerEvent(bool header, bool bottomNav)
        : headerToggle(header)
        , bottomNavToggle(bottomNav)
    {
    }

    bool headerToggle;
    bool bottomNavToggle;
};

struct UserLogoutEvent : Common::Event::AbstractEvent {
    explicit UserLogoutEvent(bool isLogout)
        : isLoggingOut(isLogout)
    {
    }

    bool isLoggingOut;
};

} // namespace Velmora::QEV::Event
