/*
 * Supplies a default transition that finishes without waiting, for subclasses to override.
 */
#include "Common/UI/Widget/Login/AbstractLoginTransition.h"

namespace Velmora::Common::UI::Widget {

Task<> AbstractLoginTransition::LoginCompleteTransition()
{
    co_return;
}

} // namespace Velmora::Common::UI::Widget

#include "moc_AbstractLoginTransition.cpp"
