/*
 * Adds each frame's share of the speed to the angle, wrapped at a full turn: 350 plus 20 gives 10.
 */
#include "QEV/UI/Widget/Standard/ConstantRotate.h"

#include <cmath>

namespace Velmora::QEV::UI::Widget {

void ConstantRotate::Update()
{
    m_angle = std::fmod(angle() + m_rotationSpeed * FrameLoop::DeltaTime(), 360);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ConstantRotate.cpp"
