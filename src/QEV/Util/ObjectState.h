#pragma once

namespace Velmora::QEV::Util {

/// What can be asked of a `StandardButton`.
enum class ObjectState { Active, Inactive, Interactable, Noninteractive };

} // namespace Velmora::QEV::Util
