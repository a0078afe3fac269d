#pragma once

#include "LocalBackend/Core/Registry.h"

namespace Velmora::LocalBackend {

/// One area of the product: the operations it offers and the sample data behind them. Either may be null.
struct Feature {
    void (*offer)(Registry&);
    void (*seed)(World&);
};

void RegisterFeatures(Registry& registry);
/// The sample data of every feature, dated from today on the `Clock`.
World SampleWorld();
/// The settings that a new account starts with.
ValueList DefaultSettings();

/// This month's focus of a programme; null when it has none.
Value CurrentFocusOf(const World& world, const QString& programId);

} // namespace Velmora::LocalBackend
