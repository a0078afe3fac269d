#include "QEV/Event/Events.h"

#include "QEV/Util/ColorUtil.h"
#include "QEV/Util/NavLayerUtils.h"

namespace Velmora::QEV::Event {

NewScreenEvent::NewScreenEvent()
    : headerTextColor(Util::ColorUtil::Black)
    , backButtonAction(&Util::NavLayerUtils::DefaultButtonAction)
{
}

} // namespace Velmora::QEV::Event
