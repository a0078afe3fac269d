#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Velmora::QEV::Model::ScreenNames {
Q_NAMESPACE
QML_NAMED_ELEMENT(ScreenName)

/// The places that the navigation, push messages and analytics can name.
enum class ScreenName {
    None,
    Home,
    Progress,
    Timeline,
    Inbox,
    Assessment,
    Achievement,
    AssessmentResults,
    GettingStarted,
    VideoLibrary,
    AccessManagement,
    AttendanceHistory,
    TrophyCase,
    Navigation,
    Focus,
    ActivityDetails,
    Settings,
    Shop,
    DevOptions,
    Roadmap,
};
Q_ENUM_NS(ScreenName)

} // namespace Velmora::QEV::Model::ScreenNames

namespace Velmora::QEV::Model {
using ScreenNames::ScreenName;
} // namespace Velmora::QEV::Model
