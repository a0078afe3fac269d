/*
 * Fills the popup's title and message with the caller's strings, exactly as given.
 */
#include "QEV/UI/Dialog/Focus/FocusDescriptionDialog.h"

namespace Velmora::QEV::UI::Dialog {

void FocusDescriptionDialog::Init(const QString& title, const QString& message)
{
    m_titleText = title;
    m_messageText = message;
}

} // namespace Velmora::QEV::UI::Dialog

#include "moc_FocusDescriptionDialog.cpp"
