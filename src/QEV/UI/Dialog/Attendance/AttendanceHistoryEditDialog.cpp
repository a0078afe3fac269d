#include "QEV/UI/Dialog/Attendance/AttendanceHistoryEditDialog.h"

#include "Common/Manager/DialogManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"
#include "QEV/UI/Dialog/Attendance/ConfirmationFeedbackDialog.h"
#include "QEV/Util/GatewayUtils.h"
#include "QEV/Util/GraphQlQueries.h"
#include "QEV/Util/ParentFeedbackUtils.h"
#include "QEV/Util/QevAnalyticUtils.h"

namespace Velmora::QEV::UI::Dialog {
namespace {

using namespace Util;

constexpr char FeedbackErrorText[]
    = "There was a problem submitting your feedback. Please check your network connection and try again later.";

void QueueConfirmation(const QString& outcome, const ParentFeedbackUtils::Texts& texts, AttendancePtr attendance = {},
                       AttendancePtr editedCopy = {})
{
    QevAnalyticUtils::LogDialogEvent("confirm_feedback_submission_dialog", outcome);
    if (auto* dialog = Common::Manager::DialogManager::QueueDialog<ConfirmationFeedbackDialog>())
        dialog->Init(texts.title, texts.text, std::move(attendance), std::move(editedCopy));
}

} // namespace

void AttendanceHistoryEditDialog::Init(AttendancePtr attendance, const AttendancePtr& editedCopy,
                                       std::function<void()> onClosed)
{
    m_onClosed = std::move(onClosed);
    m_attendanceData = std::move(attendance);
    m_isSaving = false;
    InitializeDataFields(editedCopy ? *editedCopy : *m_attendanceData);
    ShowMessage();
}

void AttendanceHistoryEditDialog::InitializeDataFields(const Model::Attendance& attendance)
{
    const auto feedback = attendance.ParentFeedback.value_or(Model::GraphQL::ParentFeedback());
    const bool isNew = !attendance.ParentFeedback || (feedback.OverallScore == 0 && feedback.Message == QString());
    m_feedbackText = isNew ? "Add your feedback" : "";
    m_feedbackScore = feedback.OverallScore;
    m_feedbackStars->Init([this](int starID) { StarSelect(starID); }, feedback.OverallScore - 1);
    m_commentsText->setProperty("text", feedback.Message.value_or(QString()));
    LayoutCommentTags(feedback);
}

void AttendanceHistoryEditDialog::LayoutCommentTags(const Model::GraphQL::ParentFeedback& feedback)
{
    const auto* config = ParentFeedbackUtils::FeedbackConfig();
    m_configuredTags = config ? config->ClassFeedbackTags : std::vector<Model::ClassFeedbackTag>();

    QStringList labels;
    QList<int> selected;
    const auto addChip = [&](const QString& label, bool isSelected) {
        if (isSelected)
            selected << int(labels.size());
        labels << label;
    };
    for (const auto& tag : m_configuredTags)
        addChip(tag.DisplayName, feedback.Tags.contains(tag.Identifier));
    addChip("Other", feedback.Message.has_value());
    m_commentTags = labels;
    SelectTags(selected);
}

void AttendanceHistoryEditDialog::FeedbackCommentTagSelect(int commentID)
{
    QList<int> selected = selectedTags();
    if (!selected.removeOne(commentID))
        selected << commentID;
    SelectTags(selected);
}

void AttendanceHistoryEditDialog::SelectTags(const QList<int>& positions)
{
    m_selectedTags = positions;
    m_commentsOpen = positions.contains(std::ssize(m_configuredTags));
}

Model::ClassFeedbackInput AttendanceHistoryEditDialog::CollectInput() const
{
    const auto user = Manager::NetworkManager::Instance()->CurrentUser();
    const auto kid = Manager::DataManager::SelectedKid();
    Model::ClassFeedbackInput input{
        .ParentEmail = user ? user->Email() : QString(),
        .KidId = kid ? kid->Id : QString(),
        .KidName = kid ? kid->FullName() : QString(),
        .ClassSessionId = m_attendanceData->ClassSession ? m_attendanceData->ClassSession->Id : QString(),
        .OverallScore = feedbackScore(),
        .Message = m_commentsText->property("text").toString(),
    };
    for (int position = 0; const auto& tag : m_configuredTags) {
        if (m_selectedTags->contains(position++))
            input.FeedbackTags << tag.Identifier;
    }
    return input;
}

Task<> AttendanceHistoryEditDialog::SaveData()
{
    if (!AcceptsTaps() || feedbackScore() < 1)
        co_return;

    m_isSaving = true;
    const Model::ClassFeedbackInput input = CollectInput();
    const auto response = co_await GatewayUtils::GraphQLRequest<Model::ClassFeedbackResponse>(
        GraphQlQueries::SubmitClassFeedback, ToValue(Model::ClassFeedbackRequest{input}));
    if (response && response->Succeeded() && response->Data->SubmitClassFeedback)
        OnSaved(input);
    else
        OnSaveFailed(input, response ? response->Errors : QStringList());
    CloseDialog(true);
}

void AttendanceHistoryEditDialog::OnSaved(const Model::ClassFeedbackInput& input)
{
    const bool isEdit = m_attendanceData->ParentFeedback.has_value();
    QevAnalyticUtils::LogClassFeedback(input.OverallScore, input.ClassSessionId, input.Message,
                                       input.FeedbackTags.join(", "), isEdit);
    ParentFeedbackUtils::StoreFeedback(*m_attendanceData, input.OverallScore, *input.Message, input.FeedbackTags);
    QueueConfirmation("save_feedback_success",
                      ParentFeedbackUtils::ThanksFor(input.OverallScore).value_or(ParentFeedbackUtils::Texts()));
}

void AttendanceHistoryEditDialog::OnSaveFailed(const Model::ClassFeedbackInput& input, const QStringList& errors)
{
    Log::Error("Error when submitting class feedback. " + errors.join(';'));
    const auto attendanceTemp = std::make_shared<Model::Attendance>();
    ParentFeedbackUtils::StoreFeedback(*attendanceTemp, input.OverallScore, *input.Message, input.FeedbackTags);
    QueueConfirmation("save_feedback_error", {"Error Submitting", FeedbackErrorText}, m_attendanceData, attendanceTemp);
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_AttendanceHistoryEditDialog.cpp"
