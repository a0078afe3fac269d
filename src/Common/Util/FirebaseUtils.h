#pragma once

#include "Platform/Data/Record.h"

/// Turns the maps of cloud functions and Firestore into records and back, by the records' Firestore names.
namespace Velmora::Common::Util::FirebaseUtils {

inline constexpr Timestamp UnixEpoch{};

template <Record T>
bool TypeHasFirestoreDataAttribute()
{
    return IsFirestoreData(T::Fields());
}

inline std::optional<QString> GetFirestoreName(const Field& field)
{
    return field.firestoreName ? std::optional<QString>(field.firestoreName) : std::nullopt;
}

/// Throws DataError when a value is not of its field's kind.
template <Record T>
T FromFirebaseObject(const Value& map)
{
    return FromValue<T>(map, Binding::Firestore);
}

/// A document's fields, read like a reply: they are copied into a map of their own first.
template <Record T>
T FromFirebaseObjectStrKeys(const ValueMap& document)
{
    const ValueMap reply = document;
    return FromFirebaseObject<T>(reply);
}

/// For records that keep the id of the document they were read from.
template <Record T>
T FromFirebaseDocument(const QString& id, const Value& fields)
{
    T record = FromFirebaseObject<T>(fields);
    record.DocId = id;
    return record;
}

/// Takes a record, or an optional or pointer to one; an absent record gives an empty map.
template <typename T>
ValueMap ToFirebaseObject(const T& record)
{
    return ToValue(record, Binding::Firestore).AsMap();
}

/// Reads the map form only: a native timestamp gives nothing.
inline std::optional<Timestamp> CreateTimestampFromDictionary(const Value& value)
{
    return Timestamp::FromMap(value);
}

inline Value CreateDictionaryFromTimestamp(const std::optional<Timestamp>& time)
{
    return time ? time->ToMap() : Value();
}

} // namespace Velmora::Common::Util::FirebaseUtils
