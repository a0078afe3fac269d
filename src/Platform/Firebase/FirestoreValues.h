#pragma once

#include "Platform/Data/Value.h"

/// Values to and from the typed form that Firestore speaks, such as {"integerValue": "3"}.
namespace Velmora::Firebase::FirestoreValues {

/// `root` is the database's "projects/…/documents", which references are spelt from.
Value Encode(const Value& value, const QString& root);
Value EncodeFields(const Value& map, const QString& root);

/// Bytes come out as their base64 text, a geographic point as {latitude, longitude}.
Value Decode(const Value& typed);
Value DecodeFields(const Value& fields);

/// The path below the root in a document's full name.
QString PathOf(const QString& name);

} // namespace Velmora::Firebase::FirestoreValues
