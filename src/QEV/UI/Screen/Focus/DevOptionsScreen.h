#pragma once

#include "QEV/UI/Screen/QevAbstractScreen.h"
#include "QEV/UI/Widget/Standard/Toggles.h"

namespace Velmora::QEV::UI::Screen {

/// The focus preview tool: a developer fetches the focus of any programme and date, which the focus screen then shows.
class DevOptionsScreen : public QevAbstractScreen {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::FillHandleToggle*, dateInputToggle)
    VIEW_STATE(bool, hasAccess)
    VIEW_STATE(bool, previewInputsShown)
    VIEW_STATE(bool, dateNotValid)
    VIEW_STATE(QString, selectedProgramText)

public:
    using QevAbstractScreen::QevAbstractScreen;

    void Activate(Common::App::AbstractAppState* state) override;

    Q_INVOKABLE void ToggleFocusPreviewDataInput(bool on);
    Q_INVOKABLE void InputFieldUpdated(const QString& month, const QString& day, const QString& year);
    Q_INVOKABLE void ResetDate();
    Q_INVOKABLE void Btn_FetchPreviewFocus();
    Q_INVOKABLE void Btn_ProgramSelectorDialog();

signals:
    /// The date fields are to show this.
    void dateShown(int month, int day, int year);

private:
    void ShowDate();
    void ProgramSelected(int index);
    Task<> FetchPreviewFocus();
};

} // namespace Velmora::QEV::UI::Screen
