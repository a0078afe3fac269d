#include "Common/UI/Dialog/NetworkCommDialog.h"

#include "moc_NetworkCommDialog.cpp"
