#pragma once

#include "Platform/Data/Value.h"

#include <QString>
#include <QUrl>

/// The deployment's addresses, keys and tokens, read from the environment file (config/README.md lists them).
///
/// A setting is named by its path in the file, such as "gatewayUrl" or "firebase.apiKey".
namespace Velmora::Environment {

/// Replaces the settings. Throws `SetupError`, with a one-line message that names the file and the first
/// problem, for a missing, oversized or malformed file, or one that lacks a setting, holds one of the wrong type or
/// an address of plain http off loopback.
void Load(const QString& filePath);
void Set(Value settings);
bool IsLoaded();
Value Settings();

/// Null when the file lacks the setting.
Value Get(const QString& setting);
/// Empty when the file lacks the setting.
QString Text(const QString& setting);
/// The address in `setting` followed by `suffix`, which is already percent-encoded and may hold a query.
/// Empty when the file lacks the setting.
QUrl Url(const QString& setting, const QString& suffix = {});

} // namespace Velmora::Environment
