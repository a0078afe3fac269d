/*
 * Fills the rows of two pickers from model objects: each Init keeps the model, copies its texts
 * into view state and sets the initial selection.
 */
#include "QEV/UI/Widget/Settings/KidEntries.h"

#include "QEV/Util/CenterUtils.h"

namespace Velmora::QEV::UI::Widget {

void ProfileChildEntry::Init(std::shared_ptr<Model::Kid> kid, bool isSelected)
{
    m_kid = std::move(kid);
    // Needs a kid that is not null, since the name is read straight from it.
    m_firstName = m_kid->FirstName;
    m_studioName = Util::CenterUtils::GetCenterNameForKid(m_kid);
    SetSelected(isSelected);
    m_avatarImage->SetImageFromKid(m_kid);
}

void JerseySizeEntry::Init(Model::JerseySize size, bool startSelected)
{
    m_jerseySize = std::move(size);
    // Read from the member, because `size` has just been moved from.
    m_jerseySizeTxt = m_jerseySize.DisplayName;
    OnToggleSelected(startSelected);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_KidEntries.cpp"
