#include "QEV/UI/Screen/Focus/AchievementScreen.h"

#include "moc_AchievementScreen.cpp"
