#include "Platform/Media/AudioClip.h"

#include "moc_AudioClip.cpp"
