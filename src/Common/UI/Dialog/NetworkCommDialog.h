#pragma once

#include "Common/UI/Dialog/AbstractDialog.h"

namespace Velmora::Common::UI::Dialog {

/// Says what the app is waiting for. Its opener closes it.
class NetworkCommDialog : public AbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, messageText)

public:
    using AbstractDialog::AbstractDialog;

    void Init(const QString& msg) { m_messageText = msg; }
};

} // namespace Velmora::Common::UI::Dialog
