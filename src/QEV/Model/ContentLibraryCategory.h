#pragma once

#include "Common/Model/VideoContent.h"
#include "Platform/Data/FieldTable.h"

#include <memory>
#include <vector>

namespace Velmora::QEV::Model {

/// One category of the video library.
struct ContentLibraryCategory {
    static FieldTable Fields();

    QString CategoryLabel;
    QString IconUrl;
    qint64 DisplayOrder = 0;
    /// Filled by the operation that fetches the library.
    std::vector<std::shared_ptr<Common::Model::VideoContent>> Videos;
};

} // namespace Velmora::QEV::Model
