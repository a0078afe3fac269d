#pragma once

#include "LocalBackend/Art/Canvas.h"

namespace Velmora::LocalBackend::Art {

/// Angles in degrees: 0 points down, 90 to the right.
struct Limb {
    double upper;
    double lower;
};

struct Pose {
    Limb leftArm;
    Limb rightArm;
    Limb leftLeg;
    Limb rightLeg;
};

/// A kid with the hips at the origin; straight legs end 135 units below it, raised hands 195 above.
void DrawKid(Canvas& canvas, int look, const Pose& pose);

} // namespace Velmora::LocalBackend::Art
