/*
 * Compares a value with candidates of exactly its own type, at compile time where the arguments
 * allow.
 */
#pragma once

#include <concepts>

/// Comparisons of enumeration values.
namespace Velmora::QEV::Util::EnumExtensions {

template <class T, std::same_as<T>... Candidates>
constexpr bool IsAny([[maybe_unused]] T value, Candidates... candidates)
{
    // With no candidates the fold gives false.
    return ((value == candidates) || ...);
}

} // namespace Velmora::QEV::Util::EnumExtensions
