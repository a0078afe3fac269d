#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/Value.h"

#include <QByteArray>

/// JSON text to and from a Value.
namespace Velmora {

/// Lists and maps nested deeper than this are refused, in JSON and in YAML.
inline constexpr int MaxDocumentDepth = 128;
/// Far beyond any reply or stored file; a longer text, or one of more values, is refused and logged.
inline constexpr qsizetype MaxJsonBytes = qsizetype{64} * 1024 * 1024;
inline constexpr qsizetype MaxJsonValues = 4'000'000;

enum class JsonLayout { Compact, Indented };

/// Takes a QString, UTF-8 bytes or a literal. Throws DataError for anything but one whole JSON value; the message
/// gives the position and never quotes the text. An integer beyond 64 bits is read as a double. A key given twice
/// keeps its first place and its last value. The time taken grows in step with the text.
Value ParseJson(QAnyStringView text);
std::optional<Value> TryParseJson(QAnyStringView text);

/// UTF-8. A timestamp is written in its map form, a reference as its path, a number that is not finite as null.
QByteArray ToJson(const Value& value, JsonLayout layout = JsonLayout::Compact);
QString ToJsonText(const Value& value, JsonLayout layout = JsonLayout::Compact);

} // namespace Velmora
