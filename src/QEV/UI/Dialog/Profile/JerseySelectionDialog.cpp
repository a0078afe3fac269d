/*
 * Lists the jersey sizes, saves the chosen one and then goes back to the dialog its opener names.
 * Init notes the current kid and starts FillList, and from then on the toggle group's active row
 * is the choice that SaveJerseySize reads. A successful save ends in Close, which waits for the
 * return callback before it closes this dialog.
 */
#include "QEV/UI/Dialog/Profile/JerseySelectionDialog.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Util/JerseyUtils.h"

namespace Velmora::QEV::UI::Dialog {

using Common::UI::Widget::ToggleGroup;

Task<> ReturningDialog::Close()
{
    // Taking the callback out first means that a second Close during the wait does not run it
    // again.
    if (const OnClosed onClosed = std::exchange(m_onClosed, {}))
        co_await onClosed();
    CloseDialog(true);
}

void JerseySizeEntry::Init(const Model::JerseySize& size, ToggleGroup* group, bool startSelected)
{
    m_jerseySize = size;
    m_jerseySizeTxt = size.DisplayName;
    // Connected before SetActive below, so that a row that starts selected hears of it and turns
    // on.
    connect(group, &ToggleGroup::activeChanged, this, [this, group] { OnToggleSelected(group->Active() == this); });
    connect(this, &JerseySizeEntry::tapped, group, [this, group] { group->SetActive(this); });
    if (startSelected)
        group->SetActive(this);
}

void JerseySelectionDialog::Init(OnClosed onClosedCallback)
{
    m_onClosed = std::move(onClosedCallback);
    m_kid = Manager::DataManager::SelectedKid();
    m_kidName = m_kid ? m_kid->FirstName : QString();
    FillList();
}

Task<> JerseySelectionDialog::FillList()
{
    // Two fills at once would each add their rows, and every size would appear twice.
    if (loading())
        co_return;
    m_loading = true;
    m_toggleGroup->SetActive(nullptr);
    Common::Util::TransformExtensions::DestroyAllChildren(m_listContainer);
    const auto sizes = co_await Util::JerseyUtils::GetJerseySizes();
    // An empty list counts as a failure, just like no list.
    m_failed = !sizes || sizes->empty();
    m_loading = false;
    if (!sizes)
        co_return;
    int position = 0;
    for (const Model::JerseySize& size : *sizes) {
        auto* row = Instantiate<JerseySizeEntry>(m_jerseySizeEntryPrefab, m_listContainer);
        row->Init(size, m_toggleGroup, m_kid && m_kid->JerseySize && m_kid->JerseySize->Id == size.Id);
        m_fadeInScript->FadeInItem(row, position++);
    }
}

Task<> JerseySelectionDialog::SaveJerseySize()
{
    const auto* row = qobject_cast<JerseySizeEntry*>(m_toggleGroup->Active());
    if (!row || !m_kid || saving())
        co_return;
    m_saving = true;
    const bool saved = co_await Util::JerseyUtils::SaveJerseySize(m_kid, row->GetToggleValue());
    m_saving = false;
    if (saved)
        Close();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_JerseySelectionDialog.cpp"
