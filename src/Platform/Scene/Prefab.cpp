#include "Platform/Scene/Prefab.h"

#include "moc_Prefab.cpp"
