/*
 * Defines each notification channel once, as a constant shared by whoever includes it, and offers
 * them together as a list.
 */
#pragma once

#include "Platform/Device/Notifications.h"

/// The kinds of notification that the app posts.
namespace Velmora::QEV::Model::NotificationChannels {

inline const Device::NotificationChannel CloseOut{"class_close_out", "After Class",
                                                  "A reminder to check out your Timeline after a class"};
inline const Device::NotificationChannel Challenge{"challenge", "Challenges",
                                                   "Messages related to the monthly Challenges"};

inline QList<Device::NotificationChannel> GetAllChannels()
{
    // A channel added above must be added here too, or users of the list will miss it.
    return {CloseOut, Challenge};
}

} // namespace Velmora::QEV::Model::NotificationChannels
