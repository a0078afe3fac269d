#pragma once

#include "Platform/Data/FieldTable.h"

#include <QStringList>

#include <optional>

namespace Velmora::QEV::Model {

/// A parent's rating of a class, as the feedback function takes it. The gateway's is `GraphQL::ParentFeedback`.
struct ParentFeedback {
    static FieldTable Fields();

    int OverallScore = 0;
    /// A feedback without a message keeps it null in its map.
    std::optional<QString> FeedbackMessage;
    /// Tag identifiers.
    QStringList Tags;
};

} // namespace Velmora::QEV::Model
