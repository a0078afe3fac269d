#pragma once

#include "Platform/Data/FieldTable.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace Velmora::QEV::Model {

/// A size of the programme's jersey.
struct JerseySize {
    static FieldTable Fields();

    QString Id;
    QString DisplayName;
    /// On a kid's own size: when it was last confirmed.
    std::optional<QDateTime> UpdatedAt;
};

struct JerseySizesResponse {
    static FieldTable Fields();

    std::optional<std::vector<JerseySize>> JerseySizes;
};

struct JerseySizeUpdateRequest {
    static FieldTable Fields();

    QString kidId;
    QString jerseySizeId;
};

struct JerseySizeUpdateResponse {
    static FieldTable Fields();

    bool updateJerseySize = false;
};

struct JerseySizeCache {
    explicit JerseySizeCache(std::vector<JerseySize> sizes);

    std::vector<JerseySize> JerseySizes;
    QDateTime LastUpdated;
};

} // namespace Velmora::QEV::Model
