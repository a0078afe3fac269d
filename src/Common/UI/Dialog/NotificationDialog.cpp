#include "Common/UI/Dialog/NotificationDialog.h"

#include "moc_NotificationDialog.cpp"
