#pragma once

#include "Platform/Scene/Component.h"
#include "QEV/Model/GraphQL/Attendance.h"

namespace Velmora::QEV::UI::Widget {

/// One past class in the attendance history.
class AttendanceHistoryChildEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, dateAttended)
    VIEW_STATE(bool, wasMissed)
    /// The kid came without the jersey.
    VIEW_STATE(bool, shirtTag)

public:
    using Component::Component;

    void Init(std::shared_ptr<Model::Attendance> attendance);
    static QString GetDaySuffix(int day);
    Q_INVOKABLE void Button_OnSelected();

private:
    std::shared_ptr<Model::Attendance> m_attendanceHistoryData;
};

} // namespace Velmora::QEV::UI::Widget
