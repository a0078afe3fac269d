#pragma once

#include <QString>

namespace Velmora::Device {

enum class LinkOutcome {
    Opened,
    /// The link is not one that may leave the app.
    Refused,
    /// Nothing on the device takes it.
    NoApp,
};

/// The one door for links that open outside the app. It admits web, mail and app-store links, and reads a bare
/// "www." as https. A mail link keeps only its recipients, subject and body. Anything else, and a link that no app
/// takes, is logged.
LinkOutcome OpenLink(const QString& link);
inline bool OpenUrl(const QString& link)
{
    return OpenLink(link) == LinkOutcome::Opened;
}

} // namespace Velmora::Device
