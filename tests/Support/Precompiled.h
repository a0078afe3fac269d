// What nearly every test needs, on top of the app's own precompiled headers.
#pragma once

#include "../../cmake/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
