/*
 * Holds only the constructor, which hands the parent item to Component.
 */
#include "Common/UI/Widget/Loader/AbstractLoader.h"

namespace Velmora::Common::UI::Widget {

AbstractLoader::AbstractLoader(QQuickItem* parent)
    : Component(parent)
{
}

} // namespace Velmora::Common::UI::Widget

#include "moc_AbstractLoader.cpp"
