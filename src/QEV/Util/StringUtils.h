#pragma once

#include <QString>

#include <optional>

/// Reading of delimited texts.
namespace Velmora::QEV::Util::StringUtils {

/// The unescaped value of the first "key=value" piece between any of the characters of `delims`. Give `key` in
/// lower case.
std::optional<QString> ExtractKeyValue(const QString& keyValueString, const QString& key, const QString& delims);

} // namespace Velmora::QEV::Util::StringUtils
