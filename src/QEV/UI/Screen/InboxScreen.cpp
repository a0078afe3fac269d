#include "QEV/UI/Screen/InboxScreen.h"

#include "moc_InboxScreen.cpp"
