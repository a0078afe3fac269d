#pragma once

#include "QEV/Manager/DataManager.h"

/// Tells the crash reports whose session they come from.
namespace Velmora::QEV::Manager::CrashAttributes {

void SetUser(const QString& userId, const QString& email);
void SetAccount(const Model::Account& account);
void SetKids(const DataManager::KidList& kids);
void SetCurrentKid(const Model::Kid& kid);

} // namespace Velmora::QEV::Manager::CrashAttributes
