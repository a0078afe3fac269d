#pragma once

#include "QEV/Model/GraphQL/Program.h"
#include "QEV/UI/Dialog/QevAbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

/// Describes one month of the roadmap. It cannot be closed in its first moment.
class RoadMapDetailDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(double, blockTapsForSeconds, 1)
    VIEW_STATE(QString, txtTitle)
    VIEW_STATE(QString, txtCategory)
    VIEW_STATE(QString, txtMonth)
    VIEW_STATE(QString, txtDescription)
    VIEW_STATE(int, status)
    VIEW_STATE(int, pillar)
    VIEW_STATE(bool, tapsBlocked)

public:
    enum class Layout { Transition, Message };

    using QevAbstractDialog::QevAbstractDialog;

    void Init(const Model::RoadMapEntry& entry, std::function<void()> onClosed = {});
    void ShowMessage();
    void SetLayout(Layout layout) { m_currentLayout = layout; }
    /// Also the action of the close button and of the scrim.
    void OnBackPressed() override;

protected:
    void DoHide() override;

private:
    Task<> BlockTaps();

    std::function<void()> m_onClosed;
    Layout m_currentLayout = Layout::Transition;
    int m_newestBlock = 0;
};

} // namespace Velmora::QEV::UI::Dialog
