#pragma once

#include "Common/Model/VendorExtension.h"
#include "Platform/Data/FieldTable.h"

#include <vector>

namespace Velmora::QEV::Model {

/// The centre of an account, a kid or an attendance.
struct PublicCenterInfo {
    static FieldTable Fields();

    QString Id;
    QString DisplayName;
    Common::Model::VendorExtension VendorExtension = Common::Model::VendorExtension::Undefined;
};

struct CenterMapResponse {
    static FieldTable Fields();

    std::vector<PublicCenterInfo> Centers;
};

struct Center {
    static FieldTable Fields();

    QString Name;
    QString CenterId;
    QString Email;
};

} // namespace Velmora::QEV::Model
