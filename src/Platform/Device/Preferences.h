#pragma once

#include <QString>

/// The device's key-value store. A text read as a number, or the reverse, gives the fallback.
/// Changes reach the disk with `Save`, and when the app ends.
namespace Velmora::Preferences {

bool HasKey(const QString& key);
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);
void DeleteAll();

/// A failure is logged, and the next save tries again.
void Save();

} // namespace Velmora::Preferences
