#pragma once

#include "QEV/Model/GraphQL/Program.h"
#include "QEV/UI/Widget/Standard/AvatarImage.h"

namespace Velmora::QEV::UI::Widget {

/// Where an entry's month lies from today's.
enum class RoadMapStatus { Current, Past, Upcoming };

RoadMapStatus StatusOf(const Model::RoadMapEntry& entry);
/// The entry's pillar as a number; one without a pillar has that of `Pillar::None`.
int PillarIndexOf(const Model::RoadMapEntry& entry);

/// One month on the road. The template places itself by `anchorPoint`.
class RoadmapMonthlyTag : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::AvatarImage*, avatarImage)
    /// In the scene's direction, from the road's origin.
    VIEW_STATE(QPointF, anchorPoint)
    VIEW_STATE(QString, txtStatus)
    VIEW_STATE(QString, txtTitle)
    VIEW_STATE(QString, txtMonth)
    VIEW_STATE(int, status)
    VIEW_STATE(int, pillar)

public:
    using Component::Component;

    /// `roadPoint` has y growing upwards.
    void Init(QPointF roadPoint, const Model::RoadMapEntry& entry);
    Q_INVOKABLE void Btn_LoadDialog();

private:
    void ResizeTag();

    Model::RoadMapEntry m_roadMapEntryData;
};

/// Where a new year begins on the road.
struct RoadMapYearEntry {
    QPointF roadMapPoint;
    QDateTime date;
};

/// Marks the start of a year on the road.
class RoadmapYearlyTag : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QPointF, anchorPoint)
    VIEW_STATE(QString, txtTitle)

public:
    using Component::Component;

    void Init(const RoadMapYearEntry& yearEntry);
};

} // namespace Velmora::QEV::UI::Widget
