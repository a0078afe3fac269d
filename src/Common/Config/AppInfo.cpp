#include "Common/Config/AppInfo.h"

#include "moc_AppInfo.cpp"
