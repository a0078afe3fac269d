#pragma once

#include "QEV/Model/ScreenName.h"
#include "QEV/UI/Widget/Navigation/HeaderState.h"

#include <QColor>

#include <functional>

/// How a screen or page tells the header bar and the bottom navigation about itself.
namespace Velmora::QEV::Util::NavLayerUtils {

/// `buttonAction` serves the header's back button and the back key; empty means `DefaultButtonAction`. It is kept
/// until the next announcement, which may be after its screen is gone: see `Guarded`.
void QueueNewScreenEvent(const QString& title, Model::ScreenName screenName, std::function<void()> buttonAction,
                         UI::HeaderState headerState);
void QueueNewScreenEvent(const QString& title, Model::ScreenName screenName, QColor backgroundColor, QColor textColor,
                         std::function<void()> buttonAction, UI::HeaderState headerState);

/// True shows a bar, false hides it.
void QueueToggleNavLayerEvent(bool header, bool bottomNav);

/// Goes back to the previous state or, when there is none, home.
void DefaultButtonAction();

} // namespace Velmora::QEV::Util::NavLayerUtils
