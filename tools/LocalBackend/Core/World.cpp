/*
 * Keeps records in memory, each table as a list in order of arrival plus a hash from id to list
 * position. Reads return copies. Changes go through `Put`, `Update` and `Remove`, which must keep
 * the list and the hash in step and then report what they did, in a form `Apply` can replay.
 */
#include "LocalBackend/Core/World.h"

#include "Platform/Async/Clock.h"

#include <QUuid>

namespace Velmora::LocalBackend {

Value World::Get(const QString& table, const QString& id) const
{
    const Table found = m_tables.value(table);
    // An unknown id gives position -1, for which the list returns a null value.
    return found.records.value(found.positions.value(id, -1));
}

ValueList World::All(const QString& table) const
{
    return m_tables.value(table).records;
}

ValueList World::Where(const QString& table, const QString& field, const Value& value) const
{
    const ValueList records = All(table);
    ValueList matches;
    std::ranges::copy_if(records, std::back_inserter(matches),
                         [&](const Value& record) { return record[field] == value; });
    return matches;
}

Value World::Find(const QString& table, const QString& field, const Value& value) const
{
    return Where(table, field, value).value(0);
}

QString World::Put(const QString& table, Value record)
{
    if (!record["id"].IsString())
        record.Set("id", NewId());
    const QString id = record["id"].AsString();
    Table& target = m_tables[table];
    if (target.positions.contains(id)) {
        // A replaced record keeps its place in the order.
        target.records[target.positions[id]] = record;
    } else {
        // The size before appending is the new record's position, so this must precede the append.
        target.positions.insert(id, target.records.size());
        target.records << record;
    }
    // The record is reported with its id, so a replay does not make up a new one.
    Report("put", table, id, record);
    return id;
}

void World::Update(const QString& table, const QString& id, const Value& fields)
{
    Table& target = m_tables[table];
    if (!target.positions.contains(id))
        return;
    // `fields` must not change "id", as the hash would still know the record by the old one.
    Value& record = target.records[target.positions[id]];
    record = With(record, fields);
    Report("update", table, id, fields);
}

void World::Remove(const QString& table, const QString& id)
{
    Table& target = m_tables[table];
    if (!target.positions.contains(id))
        return;
    const qsizetype position = target.positions.take(id);
    target.records.removeAt(position);
    // Records behind the gap move up by one: after removing position 2, position 3 becomes 2 and
    // position 1 stays.
    for (qsizetype& other : target.positions)
        other -= other > position ? 1 : 0;
    Report("remove", table, id, {});
}

// Replays through the public methods, so an observer already set hears these changes again. An
// unknown action is ignored.
void World::Apply(const Value& change)
{
    const QString action = change["action"].AsString();
    const QString table = change["table"].AsString();
    if (action == "put")
        Put(table, change["fields"]);
    else if (action == "update")
        Update(table, change["id"].AsString(), change["fields"]);
    else if (action == "remove")
        Remove(table, change["id"].AsString());
}

void World::Report(const char* action, const QString& table, const QString& id, const Value& fields) const
{
    if (m_observer)
        m_observer({{"action", action}, {"table", table}, {"id", id}, {"fields", fields}});
}

Value With(const Value& map, const Value& fields)
{
    ValueMap merged = map.AsMap();
    merged.Merge(fields.AsMap());
    return merged;
}

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

Timestamp Now()
{
    return Timestamp::FromDateTime(Clock::UtcNow());
}

// Negative days lie ahead: -3 is three days from today.
Timestamp DaysAgo(int days, QTime time)
{
    return Timestamp::FromDateTime(QDateTime(Clock::Now().date().addDays(-days), time));
}

} // namespace Velmora::LocalBackend
