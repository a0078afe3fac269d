#pragma once

#include "Platform/Data/Value.h"

#include <QHash>

#include <functional>

namespace Velmora::LocalBackend {

/// Everything the backend knows: named tables of records, each a map with a text "id", in the order of their arrival.
///
/// Times are stored as `Timestamp`s, which every service writes in its own form. In any text, "{origin}" stands for
/// the backend's address. Copies are cheap and independent.
class World {
public:
    /// Null when there is no such record.
    Value Get(const QString& table, const QString& id) const;
    ValueList All(const QString& table) const;
    ValueList Where(const QString& table, const QString& field, const Value& value) const;
    /// The first match, or null.
    Value Find(const QString& table, const QString& field, const Value& value) const;

    /// Adds the record, or replaces the one with its id. A record without an id gets a new one. Returns the id.
    QString Put(const QString& table, Value record);
    /// Sets the given fields of a record, if it exists, and leaves its others.
    void Update(const QString& table, const QString& id, const Value& fields);
    void Remove(const QString& table, const QString& id);

    /// Reports each later change as a value that `Apply` repeats.
    void Observe(std::function<void(const Value& change)> observer) { m_observer = std::move(observer); }
    void Apply(const Value& change);

private:
    struct Table {
        ValueList records;
        QHash<QString, qsizetype> positions;
    };

    void Report(const char* action, const QString& table, const QString& id, const Value& fields) const;

    QHash<QString, Table> m_tables;
    std::function<void(const Value&)> m_observer;
};

/// The map with `fields` set on it.
Value With(const Value& map, const Value& fields);
QString NewId();
/// Now on the `Clock`.
Timestamp Now();
/// That many days before today, at a time of the local day.
Timestamp DaysAgo(int days, QTime time = QTime(12, 0));

} // namespace Velmora::LocalBackend
