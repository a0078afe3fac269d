#include "Common/Config/AbstractSoundEffectsConfig.h"

#include "moc_AbstractSoundEffectsConfig.cpp"
