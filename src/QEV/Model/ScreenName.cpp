#include "QEV/Model/ScreenName.h"

#include "moc_ScreenName.cpp"
