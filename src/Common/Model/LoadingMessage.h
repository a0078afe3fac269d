#pragma once

#include "Platform/Data/Value.h"

namespace Velmora::Common::Model {

/// A text shown while a screen loads; `Weight` is its relative chance of being picked.
struct LoadingMessage {
    LoadingMessage() = default;
    LoadingMessage(QString id, const Value& fields)
        : Id(std::move(id))
        , Message(fields["message"].AsString())
        , Weight(fields["weight"].AsInt())
    {
    }

    QString Id;
    QString Message;
    qint64 Weight = 0;
};

} // namespace Velmora::Common::Model
