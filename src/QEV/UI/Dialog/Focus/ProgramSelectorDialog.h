#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"
#include "Common/UI/Widget/Basic/ToggleGroup.h"
#include "QEV/Model/GraphQL/MonthlyFocus.h"

#include <QQmlComponent>

namespace Velmora::QEV::UI::Dialog {

/// Lets the parent pick one programme: among a kid's foci or, for the focus preview, among all there are.
class ProgramSelectorDialog : public Common::UI::Dialog::AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, programContainer)
    TEMPLATE_PART(QQmlComponent*, elementPrefab)
    TEMPLATE_PART(Velmora::Common::UI::Widget::ToggleGroup*, toggleGroup)

public:
    /// Is given the position of the chosen row.
    using Callback = std::function<void(int)>;
    using AbstractDialog::AbstractDialog;

    void InitWithFoci(const Model::MonthlyFocusList& foci, Callback callback, int currentIndex);
    void InitWithPrograms(Callback callback, int currentIndex);
    Q_INVOKABLE void Done();

private:
    void ShowRows(const QStringList& names, Callback callback, int currentIndex);

    Callback m_programSelected;
    /// The programme of each focus; empty when the rows are not foci.
    QStringList m_focusPrograms;
    QString m_prevProgram;
};

} // namespace Velmora::QEV::UI::Dialog
