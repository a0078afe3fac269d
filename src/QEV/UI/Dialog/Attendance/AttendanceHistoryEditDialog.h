#pragma once

#include "QEV/Model/SettingsDocuments.h"
#include "QEV/UI/Dialog/Attendance/AbstractAttendanceDialog.h"
#include "QEV/UI/Widget/Feedback/FillToIconWidget.h"

namespace Velmora::QEV::UI::Dialog {

/// Adds or changes the parent's rating of one past class.
class AttendanceHistoryEditDialog : public AbstractAttendanceDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::FillToIconWidget*, feedbackStars)
    /// The comment's input field.
    TEMPLATE_PART(QQuickItem*, commentsText)
    /// Empty leaves the template's heading.
    VIEW_STATE(QString, feedbackText)
    VIEW_STATE(int, feedbackScore)
    /// The configured tags, then "Other", which opens the comment box.
    VIEW_STATE(QStringList, commentTags)
    /// Positions in `commentTags`.
    VIEW_STATE(QList<int>, selectedTags)
    VIEW_STATE(bool, commentsOpen)
    VIEW_STATE(bool, isSaving)

public:
    using AbstractAttendanceDialog::AbstractAttendanceDialog;

    /// `editedCopy` holds what the parent had entered when a save failed.
    void Init(AttendancePtr attendance, const AttendancePtr& editedCopy = {}, std::function<void()> onClosed = {});
    Q_INVOKABLE void FeedbackCommentTagSelect(int commentID);
    Q_INVOKABLE Velmora::Task<> SaveData();

protected:
    bool AcceptsTaps() const override { return !isSaving() && AbstractAttendanceDialog::AcceptsTaps(); }

private:
    void InitializeDataFields(const Model::Attendance& attendance);
    void LayoutCommentTags(const Model::GraphQL::ParentFeedback& feedback);
    void StarSelect(int starID) { m_feedbackScore = starID + 1; }
    void SelectTags(const QList<int>& positions);
    Model::ClassFeedbackInput CollectInput() const;
    void OnSaved(const Model::ClassFeedbackInput& input);
    void OnSaveFailed(const Model::ClassFeedbackInput& input, const QStringList& errors);

    AttendancePtr m_attendanceData;
    std::vector<Model::ClassFeedbackTag> m_configuredTags;
};

} // namespace Velmora::QEV::UI::Dialog
