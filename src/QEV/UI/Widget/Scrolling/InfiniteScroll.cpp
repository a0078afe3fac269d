#include "QEV/UI/Widget/Scrolling/InfiniteScroll.h"

#include "moc_InfiniteScroll.cpp"
