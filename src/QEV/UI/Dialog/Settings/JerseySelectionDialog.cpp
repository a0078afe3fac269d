/*
 * Loads the jersey sizes, follows which one is chosen and saves it for the kid noted in Init.
 * Choose sets the rows and m_choice together, both after a tap and after a load, so the two agree.
 * A successful save leaves through Close, which waits for the callback that brings back the
 * earlier page.
 */
#include "QEV/UI/Dialog/Settings/JerseySelectionDialog.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Layout/Items.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Widget/Settings/KidEntries.h"
#include "QEV/Util/JerseyUtils.h"

namespace Velmora::QEV::UI::Dialog {

using Widget::JerseySizeEntry;

void JerseySelectionDialog::Init(std::function<Task<>()> onClosedCallback)
{
    m_onClosed = std::move(onClosedCallback);
    const auto kid = Manager::DataManager::SelectedKid();
    m_kidId = kid ? kid->Id : QString();
    m_currentSizeId = kid && kid->JerseySize ? kid->JerseySize->Id : QString();
    LoadSizes();
}

Task<> JerseySelectionDialog::LoadSizes()
{
    m_loadFailed = false;
    m_loading = true;
    const auto sizes = co_await Util::JerseyUtils::GetJerseySizes();
    m_loading = false;
    m_loadFailed = !sizes;

    // Cleared after the wait, so that when two loads overlap, the later to finish replaces the
    // rows of the other.
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    int index = 0;
    for (const Model::JerseySize& size : sizes.value_or(std::vector<Model::JerseySize>())) {
        auto* row = Instantiate<JerseySizeEntry>(m_jerseySizeEntryPrefab, m_listContainer);
        row->Init(size, false);
        // The id is copied, because the list of sizes is gone by the time of a tap.
        connect(row, &JerseySizeEntry::tapped, this, [this, id = size.Id] { Choose(id); });
        m_fadeInScript->FadeInItem(row, index++);
    }
    Choose(m_currentSizeId);
}

void JerseySelectionDialog::Choose(const QString& sizeId)
{
    // An id that matches no row, such as the empty one of a kid without a size, leaves nothing
    // chosen.
    m_choice.reset();
    for (JerseySizeEntry* row : ChildItemsOf<JerseySizeEntry>(m_listContainer)) {
        row->OnToggleSelected(row->GetToggleValue().Id == sizeId);
        if (row->isOn())
            m_choice = row->GetToggleValue();
    }
    m_hasChoice = m_choice.has_value();
}

Task<> JerseySelectionDialog::SaveJerseySize()
{
    // The id is empty when no kid was selected at Init.
    if (!m_choice || m_kidId.isEmpty() || m_saving)
        co_return;
    m_saving = true;
    if (co_await Util::JerseyUtils::SaveJerseySize(m_kidId, *m_choice))
        Close();
    else
        m_saving = false;
}

Task<> JerseySelectionDialog::Close()
{
    if (m_onClosed && IsShowingOrShown())
        co_await m_onClosed();
    CloseDialog(true);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_JerseySelectionDialog.cpp"
