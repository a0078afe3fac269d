#include "QEV/UI/Dialog/QevAbstractDialog.h"

namespace Velmora::QEV::UI::Dialog {

void QevAbstractDialog::OnFinishedShowing()
{
    AbstractDialog::OnFinishedShowing();
    emit finishedShowing();
}

void QevAbstractDialog::OnFinishedHiding()
{
    AbstractDialog::OnFinishedHiding();
    emit finishedHiding();
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_QevAbstractDialog.cpp"
