#pragma once

#include <QString>

namespace Velmora::Device {

/// The one door for links that open outside the app. It admits web, mail and app-store links, and reads a bare
/// "www." as https. A mail link keeps only its recipients, subject and body. Anything else, and a link that no app
/// takes, is logged and gives false.
bool OpenUrl(const QString& link);

} // namespace Velmora::Device
