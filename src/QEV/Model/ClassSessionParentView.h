#pragma once

#include "Common/Model/ReviewedAttendance.h"
#include "Common/Model/Timeline/ClassPhoto.h"

namespace Velmora::QEV::Model {

/// One class session as a parent may see it.
struct ClassSessionParentView {
    static FieldTable Fields();

    QString Id;
    QString Name;
    Timestamp BeginDateTime;
    qint64 DurationMins = 0;
    bool Reviewed = false;
    std::optional<QString> ReviewedBy;
    QString CenterId;
    QString DaxkoClassSeriesId;
    // The field table leaves these two to the operation that fetches the view.
    OrderedMap<Common::Model::ReviewedAttendance> ReviewedAttendances;
    std::vector<std::shared_ptr<Common::Model::ClassPhoto>> ClassPhotos;
};

} // namespace Velmora::QEV::Model
