#pragma once

#include "Platform/Async/Task.h"
#include "QEV/Model/SettingsDocuments.h"

#include <QImage>

#include <functional>

/// Holds the shop information, and opens the shop.
namespace Velmora::QEV::Util::StoreUtils {

using Download = std::function<Task<std::optional<QString>>()>;

/// Starts `download` at once for the first reader, and again whenever the information must be fetched anew.
void SetGetInfoCallback(Download download);

/// Nothing while the shop is switched off or no download has been handed over. Fails, keeping what was loaded before,
/// when the document cannot be had or read.
Task<std::optional<Model::StoreInfo>> GetStoreInfo(bool forceRefresh = false);
QImage StoreImage();

/// Shows an error when there is no address.
void OpenStoreUrl(const QString& medium, const QString& campaign);
/// Joins the campaign parameters to the address's own query, before any fragment.
QString WithCampaign(const QString& url, const QString& medium, const QString& campaign);

} // namespace Velmora::QEV::Util::StoreUtils
