#pragma once

#include <QString>

namespace Velmora::Common::Event {

/// Base of everything that travels on the event bus. An event is a plain record; its exact type is its address.
struct AbstractEvent {
    virtual ~AbstractEvent() = default;

    /// The event's full type name.
    QString GetName() const;
};

} // namespace Velmora::Common::Event
