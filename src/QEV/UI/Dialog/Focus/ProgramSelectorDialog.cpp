/*
 * Shows programme names as rows of one toggle group and reports the position of the chosen one.
 * Both ways of opening it pass their names to ShowRows, which builds the rows, and Done later
 * reads the group's active row, calls the callback and closes. The focus names are kept in
 * between, because Done checks the position against them and logs from them.
 */
#include "QEV/UI/Dialog/Focus/ProgramSelectorDialog.h"

#include "Common/Util/TransformExtensions.h"
#include "Platform/Scene/Templates.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Widget/Standard/Toggles.h"
#include "QEV/Util/ProgramUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {

void ProgramSelectorDialog::InitWithFoci(const Model::MonthlyFocusList& foci, Callback callback, int currentIndex)
{
    if (foci.empty()) {
        CloseDialog();
        return;
    }
    m_focusPrograms.clear();
    // A null or unnamed focus still gets a row, with empty text, so that row positions stay equal
    // to positions in foci.
    for (const auto& focus : foci)
        m_focusPrograms.append(focus ? focus->ProgramDisplayName().value_or("") : "");
    ShowRows(m_focusPrograms, std::move(callback), currentIndex);
}

void ProgramSelectorDialog::InitWithPrograms(Callback callback, int currentIndex)
{
    // While this list is empty, Done accepts a row only with FocusPreviewToolOn set: otherwise
    // even row 0 fails, as 0 >= 0.
    m_focusPrograms.clear();
    QStringList names;
    for (const Model::ZenProgram& program : Util::ProgramUtils::Programs())
        names.append(program.DisplayName);
    ShowRows(names, std::move(callback), currentIndex);
}

void ProgramSelectorDialog::ShowRows(const QStringList& names, Callback callback, int currentIndex)
{
    m_programSelected = std::move(callback);
    // Gives an empty string for an index outside the list, such as -1, and then no row starts on.
    m_prevProgram = names.value(currentIndex);
    // Cleared first, so that the group does not keep pointing at a row that is about to be
    // destroyed.
    m_toggleGroup->SetActive(nullptr);
    Common::Util::TransformExtensions::DestroyAllChildren(m_programContainer);
    for (int i = 0; i < names.size(); ++i) {
        auto* row = Instantiate<Widget::ChecklistItemWidget>(m_elementPrefab, m_programContainer);
        row->Init(names[i], i, {}, m_toggleGroup);
        row->SetIsOn(i == currentIndex);
    }
}

void ProgramSelectorDialog::Done()
{
    const auto* row = qobject_cast<Widget::ChecklistItemWidget*>(m_toggleGroup->Active());
    const bool previewing = Manager::DataManager::Instance()->FocusPreviewToolOn;
    if (!row || !IsShowingOrShown() || (!previewing && row->Index() >= m_focusPrograms.size()))
        return;

    if (m_programSelected)
        m_programSelected(row->Index());
    if (!previewing) {
        Util::QevAnalyticUtils::LogEvent("focus_program_changed", {{"prev_program", m_prevProgram},
                                                                   {"next_program", m_focusPrograms[row->Index()]}});
    }
    CloseDialog();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_ProgramSelectorDialog.cpp"
