#pragma once

#include <QString>

#include <typeindex>

namespace Velmora {

/// The type's name with its namespaces, joined by dots: "Velmora.QEV.AppState.HomeScreenState".
QString FullTypeName(std::type_index type);

} // namespace Velmora
