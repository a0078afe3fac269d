/*
 * Lets a developer set the preview switch, date and program in the shared DataManager session and
 * fetch the matching focus into it, from where FocusScreen reads it. Activate settles access and
 * copies the session into the view; the input handlers write back to the session, and the fetch
 * takes its program and date from there.
 */
#include "QEV/UI/Screen/Focus/DevOptionsScreen.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/UI/Dialog/Focus/ProgramSelectorDialog.h"
#include "QEV/Util/AccountUtils.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/NavLayerUtils.h"
#include "QEV/Util/ProgramUtils.h"

namespace Velmora::QEV::UI::Screen {

using namespace Util;
using Manager::DataManager;

void DevOptionsScreen::Activate(Common::App::AbstractAppState*)
{
    NavLayerUtils::QueueNewScreenEvent("Developer Options", Model::ScreenName::DevOptions, {}, HeaderState::Title);
    NavLayerUtils::QueueToggleNavLayerEvent(true, true);
    // A push message can name this screen too, so the menu's check is not enough.
    m_hasAccess = AccountUtils::HasDevAccess();
    // The header is queued before this test, so without access the page still gets its title, but
    // the toggle, date and program text are not filled in.
    if (!hasAccess())
        return;

    const DataManager* session = DataManager::Instance();
    const bool on = session->FocusPreviewToolOn;
    m_dateInputToggle->Toggle(on);
    m_previewInputsShown = on;
    ShowDate();
    const QString pattern = on && session->CurrentProgram ? session->CurrentProgram->NamePattern : QString();
    m_selectedProgramText = pattern.isEmpty() ? QString("None") : pattern;
}

void DevOptionsScreen::ToggleFocusPreviewDataInput(bool on)
{
    // Access is tested again here: without it, a request to switch on stores false.
    DataManager::Instance()->FocusPreviewToolOn = on && hasAccess();
    m_previewInputsShown = on && hasAccess();
}

void DevOptionsScreen::InputFieldUpdated(const QString& month, const QString& day, const QString& year)
{
    const bool filled = !month.trimmed().isEmpty() && !day.trimmed().isEmpty() && !year.trimmed().isEmpty();
    const QDate date(year.toInt(), month.toInt(), day.toInt());
    // The error waits until all three fields hold text. Month "2" with an empty day is merely
    // unfinished, while "2", "30", "2024" is flagged. Text that is not a number becomes 0, which
    // is no valid month or day.
    m_dateNotValid = filled && !date.isValid();
    // An invalid or unfinished entry leaves the last valid date in the session.
    if (date.isValid())
        DataManager::Instance()->SelectedFetchDate = date.startOfDay();
}

void DevOptionsScreen::ResetDate()
{
    DataManager::Instance()->SelectedFetchDate = Clock::Now();
    ShowDate();
}

void DevOptionsScreen::ShowDate()
{
    const QDate date = DataManager::Instance()->SelectedFetchDate.date();
    // The session's date is about to replace what was typed, so an error about the old text no
    // longer applies.
    m_dateNotValid = false;
    emit dateShown(date.month(), date.day(), date.year());
}

void DevOptionsScreen::Btn_ProgramSelectorDialog()
{
    int index = 0;
    if (const auto& current = DataManager::Instance()->CurrentProgram) {
        const auto& programs = ProgramUtils::Programs();
        const auto found = std::ranges::find(programs, current->NamePattern, &Model::ZenProgram::NamePattern);
        // With no program chosen the index stays 0; a chosen program that is not in the list gives
        // -1.
        index = found == programs.end() ? -1 : int(found - programs.begin());
    }
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<Dialog::ProgramSelectorDialog>())
        dialog->InitWithPrograms(Guarded(this, [this](int chosen) { ProgramSelected(chosen); }), index);
}

void DevOptionsScreen::ProgramSelected(int index)
{
    const auto& programs = ProgramUtils::Programs();
    if (index >= std::ssize(programs))
        return;
    // Choosing does not fetch; the new program is used by the next press of the fetch button.
    DataManager::Instance()->CurrentProgram = programs[index];
    m_selectedProgramText = programs[index].NamePattern;
}

void DevOptionsScreen::Btn_FetchPreviewFocus()
{
    if (DataManager::Instance()->FocusPreviewToolOn)
        FetchPreviewFocus();
}

Task<> DevOptionsScreen::FetchPreviewFocus()
{
    DataManager* session = DataManager::Instance();
    if (!session->CurrentProgram)
        co_return;
    // A typed date is stored as local midnight, so at UTC+2 the 5th of March is sent as 22:00 on
    // the 4th.
    const Model::FocusPreviewRequest request{session->CurrentProgram->NamePattern, session->SelectedFetchDate.toUTC()};
    const auto reply = co_await GatewayUtils::GraphQLRequest<Model::FocusPreviewResponse>(
        GraphQlQueries::GetFocusByProgram, ToValue(request));
    if (!reply)
        co_return;
    // Errors take precedence over data. With errors, or with no focus in the reply, the session
    // keeps the focus it had.
    if (!reply->Errors.isEmpty())
        Log::Error(reply->Errors.join(", "));
    else if (reply->Data && reply->Data->MonthlyFocusByProgram)
        session->CurrentFocus = reply->Data->MonthlyFocusByProgram;
}

} // namespace Velmora::QEV::UI::Screen

#include "moc_DevOptionsScreen.cpp"
